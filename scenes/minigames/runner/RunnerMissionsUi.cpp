/*
 * Builds the missions popup on a canvas of its own, apart from the screens that open it.
 * BuildLoadout and BuildGameOver both take the returned reference, so this must run before them.
 * The popup is given a place for its entries and a hidden template for one entry.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/MissionEntry.h"
#include "minigames/action/runner/MissionUI.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/runner/RunnerSceneParts.h"
#include "scenes/minigames/runner/RunnerUiKit.h"

using engine::GameObject;

namespace {
// The template hangs on the panel and not in missionPlace, so it is not counted or cleared among
// the entries there. It is switched off, so a copy made from it has to be switched on to be seen.
GameObject* MissionEntryTemplate(GameObject* parent) {
    GameObject* o = SceneKit::Element("MissionEntryTemplate", parent, {0, 0}, {900, 200});
    auto& entry = o->AddComponent<MissionEntry>();
    entry.background = &o->AddComponent<engine::Image>();
    entry.descText = SceneKit::Label("DescText", o, {-100, 40});
    entry.rewardText = SceneKit::Label("RewardText", o, {350, 40});
    entry.progressText = SceneKit::Label("ProgressText", o, {-100, -50});
    entry.claimButton = RunnerUiKit::LabelledButton("ClaimButton", o, {300, -50}, "Claim", {200, 90});
    o->SetActive(false);
    return o;
}
} // namespace

namespace RunnerSceneParts {

MissionUI& BuildMissions() {
    GameObject* canvas = SceneKit::Canvas("MissionCanvas", 50);
    GameObject* panel = SceneKit::Element("MissionPopup", canvas, {0, 0}, {1000, 1400});
    auto& missions = panel->AddComponent<MissionUI>();
    missions.missionPlace = SceneKit::Element("MissionPlace", panel, {0, 200}, {900, 900});
    missions.missionEntryTemplate = MissionEntryTemplate(panel);
    MissionUI* m = &missions;
    RunnerUiKit::LabelledButton("MissionCloseButton", panel, {0, -600}, "Close")->onClick.AddListener([m] { m->Close(); });
    // The popup starts closed; its canvas stays on, so opening needs the panel alone.
    panel->SetActive(false);
    return missions;
}

} // namespace RunnerSceneParts
