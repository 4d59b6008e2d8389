/*
 * Fills one row of the mission list from a mission. A completed one shows the claim button, which
 * calls back into the owning MissionUI; an open one shows its progress in numbers.
 */
#include "minigames/action/runner/MissionEntry.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/MissionBase.h"
#include "minigames/action/runner/MissionUI.h"

using engine::Color;

// Points the copied fields at the clone's own widgets, so that filling one row does not write to
// the template.
void MissionEntry::OnInstantiated(const engine::CloneMap& map) {
    descText = map.Map(descText);
    rewardText = map.Map(rewardText);
    progressText = map.Map(progressText);
    claimButton = map.Map(claimButton);
    background = map.Map(background);
}

void MissionEntry::FillWithMission(const std::shared_ptr<MissionBase>& mission, MissionUI& owner) {
    descText->text = mission->GetMissionDesc();
    rewardText->text = std::to_string(mission->reward);
    if (mission->isComplete()) {
        claimButton->gameObject().SetActive(true);
        progressText->gameObject().SetActive(false);
        background->color = completedColor;
        progressText->color = Color::white();
        descText->color = Color::white();
        rewardText->color = Color::white();
        MissionUI* list = &owner;
        // Held weakly, so the button does not keep the mission alive; if it is gone by the click,
        // nothing is claimed. The list is a raw pointer and must outlive the listener.
        std::weak_ptr<MissionBase> claimed = mission;
        // Without this, filling the row twice would claim twice on one click.
        claimButton->onClick.RemoveAllListeners();
        claimButton->onClick.AddListener([list, claimed] {
            if (auto m = claimed.lock()) list->Claim(m);
        });
    } else {
        claimButton->gameObject().SetActive(false);
        progressText->gameObject().SetActive(true);
        // The casts cut off fractions: 7.9 of 10 reads "7 / 10".
        progressText->text = std::to_string(static_cast<long long>(mission->progress)) + " / " +
                             std::to_string(static_cast<long long>(mission->max));
        progressText->color = Color::black();
        background->color = notCompletedColor;
        descText->color = completedColor;
    }
}
