/*
 * Builds the mission list anew each time it opens. Claim passes the mission to the profile and
 * calls Open again, so the rows reflect the changed list.
 */
#include "minigames/action/runner/MissionUI.h"

#include "engine/core/GameObject.h"
#include "minigames/action/runner/MissionEntry.h"
#include "minigames/action/runner/PlayerData.h"

using engine::GameObject;

const engine::MethodTable& MissionUI::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<MissionUI>(Behaviour::Methods()).Add("Open", &MissionUI::Open).Add("Close", &MissionUI::Close);
    return table;
}

void MissionUI::Open() {
    gameObject().SetActive(true);
    if (!missionPlace || !missionEntryTemplate) return;
    // Old rows go first, or each opening would add another set.
    for (const auto& c : missionPlace->children()) GameObject::Destroy(c.get());
    const auto& missions = PlayerData::instance()->missions;
    // With five missions three rows are made; with two, just two.
    for (std::size_t i = 0; i < missions.size() && i < static_cast<std::size_t>(k_ShownMissions); ++i) {
        GameObject* entry = GameObject::Instantiate(*missionEntryTemplate, missionPlace);
        entry->SetActive(true);
        // The template must carry a MissionEntry, as the result is used unchecked.
        entry->GetComponent<MissionEntry>()->FillWithMission(missions[i], *this);
    }
}

void MissionUI::Claim(const std::shared_ptr<MissionBase>& mission) {
    PlayerData::instance()->ClaimMission(mission);
    Open();
}

void MissionUI::Close() { gameObject().SetActive(false); }
