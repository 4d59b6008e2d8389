/*
 * Builds the runner's loadout screen, where a character, accessory, theme and power-up are picked
 * before a run. Labels, icons and groups are stored in the LoadoutState, and presses come back to
 * it through small handlers, so the state does the work and this code just wires it. The
 * leaderboard, settings and licence panels hang on the same canvas, while the missions popup is
 * built elsewhere and passed in. The handlers hold raw pointers, so the state and the popups must
 * live as long as the buttons.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/DataDeleteConfirmation.h"
#include "minigames/action/runner/HighscoreUI.h"
#include "minigames/action/runner/Leaderboard.h"
#include "minigames/action/runner/LicenceDisplayer.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/MissionUI.h"
#include "minigames/action/runner/SettingPopup.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/runner/RunnerLeaderboardUi.h"
#include "scenes/minigames/runner/RunnerSceneParts.h"
#include "scenes/minigames/runner/RunnerUiKit.h"

using engine::Button;
using engine::GameObject;
using engine::Vector2;

namespace {
// A pair of arrows that call `change` with -1 and +1.
template <class F>
void Arrows(const std::string& what, GameObject* parent, float y, F change) {
    // Each button keeps its own copy of `change`, so what it captures must stay valid after this
    // returns. For "Char", a press on "<" calls ChangeCharacter(-1) and one on ">" calls
    // ChangeCharacter(1).
    RunnerUiKit::LabelledButton(what + "Left", parent, {-400, y}, "<", {120, 120})->onClick.AddListener([change] { change(-1); });
    RunnerUiKit::LabelledButton(what + "Right", parent, {400, y}, ">", {120, 120})->onClick.AddListener([change] { change(1); });
}

// The range and the starting value are left at the slider's defaults; the caller adds the
// listener.
engine::Slider* VolumeSlider(const std::string& name, GameObject* parent, float y) {
    GameObject* o = SceneKit::Element(name, parent, {0, y}, {600, 60});
    auto& s = o->AddComponent<engine::Slider>();
    return &s;
}

// Builds two panels: the settings and the question asked before data is deleted. Both are switched
// off once wired, and the settings keep a pointer to the confirmation so that they can open it.
SettingPopup& BuildSettings(GameObject* canvas, LoadoutState& state, const std::shared_ptr<engine::AudioMixer>& mixer) {
    GameObject* panel = SceneKit::Element("SettingPopup", canvas, {0, 0}, {900, 1200});
    auto& settings = panel->AddComponent<SettingPopup>();
    settings.mixer = mixer;
    settings.loadoutState = &state;
    settings.masterSlider = VolumeSlider("MasterSlider", panel, 300);
    settings.musicSlider = VolumeSlider("MusicSlider", panel, 150);
    settings.masterSFXSlider = VolumeSlider("SFXSlider", panel, 0);
    SettingPopup* s = &settings;
    // The sliders must be stored before this point, since the listeners are added through the
    // settings' own fields. Each one forwards the new value to the method for its own volume.
    settings.masterSlider->onValueChanged.AddListener([s](float v) { s->MasterVolumeChangeValue(v); });
    settings.musicSlider->onValueChanged.AddListener([s](float v) { s->MusicVolumeChangeValue(v); });
    settings.masterSFXSlider->onValueChanged.AddListener([s](float v) { s->MasterSFXVolumeChangeValue(v); });
    RunnerUiKit::LabelledButton("DeleteDataButton", panel, {0, -200}, "Delete data")->onClick.AddListener([s] { s->DeleteData(); });
    RunnerUiKit::LabelledButton("SettingsCloseButton", panel, {0, -400}, "Close")->onClick.AddListener([s] { s->Close(); });

    // The question is a child of the canvas, not of the settings panel, so it can be shown or
    // hidden whatever the settings panel does.
    GameObject* confirm = SceneKit::Element("DeleteConfirmation", canvas, {0, 0}, {800, 600});
    auto& confirmation = confirm->AddComponent<DataDeleteConfirmation>();
    SceneKit::Label("DeleteQuestion", confirm, {0, 150}, "Delete all your runner data?");
    DataDeleteConfirmation* c = &confirmation;
    RunnerUiKit::LabelledButton("ConfirmDeleteButton", confirm, {-200, -100}, "Yes")->onClick.AddListener([c] { c->Confirm(); });
    RunnerUiKit::LabelledButton("DenyDeleteButton", confirm, {200, -100}, "No")->onClick.AddListener([c] { c->Deny(); });
    confirm->SetActive(false);
    settings.confirmationPopup = &confirmation;
    panel->SetActive(false);
    return settings;
}

// Unlike the settings and the confirmation, this panel is not switched off here, so it starts
// visible unless its own component hides it. The state gets no pointer to it: accepting, refusing
// and closing all go to the LicenceDisplayer.
void BuildLicence(GameObject* canvas) {
    GameObject* panel = SceneKit::Element("LicencePanel", canvas, {0, 0}, {1000, 1400});
    auto& licence = panel->AddComponent<LicenceDisplayer>();
    SceneKit::Label("LicenceText", panel, {0, 300}, "This runner keeps your scores and missions on this phone.");
    LicenceDisplayer* l = &licence;
    RunnerUiKit::LabelledButton("AcceptButton", panel, {0, -200}, "Accept")->onClick.AddListener([l] { l->Accepted(); });
    RunnerUiKit::LabelledButton("RefuseButton", panel, {0, -350}, "Refuse")->onClick.AddListener([l] { l->Refuse(); });
    RunnerUiKit::LabelledButton("LicenceCloseButton", panel, {400, 600}, "X", {100, 100})->onClick.AddListener([l] { l->Close(); });
}
} // namespace

namespace RunnerSceneParts {

void BuildLoadout(LoadoutState& state, MissionUI& missions, const std::shared_ptr<engine::AudioMixer>& mixer) {
    GameObject* canvas = SceneKit::Canvas("LoadoutCanvas", 10);
    state.inventoryCanvas = canvas;
    state.missionPopup = &missions;
    LoadoutState* s = &state;

    // The button opens with the loading text. The label comes from the state's own constant, so
    // the text shown here and the one the state knows cannot drift apart.
    state.runButton = RunnerUiKit::LabelledButton("runButton", canvas, {0, -750}, LoadoutState::kLoadingText, {500, 160});
    state.runButton->onClick.AddListener([s] { s->StartGame(); });

    state.charNameDisplay = SceneKit::Label("CharName", canvas, {0, 500});
    // The group holds just the two arrows. The name label sits on the canvas, so hiding the group
    // takes away the choice but still shows which character is set.
    state.charSelect = SceneKit::Element("CharSelect", canvas, {0, 0}, {1080, 200});
    // The group is centred on the canvas, so y = 500 puts the arrows level with the name label,
    // one on each side.
    Arrows("Char", state.charSelect, 500, [s](int d) { s->ChangeCharacter(d); });
    // Accessory arrows go straight on the canvas and have no group to hide them together.
    Arrows("Accessory", canvas, 300, [s](int d) { s->ChangeAccessory(d); });
    state.themeSelect = SceneKit::Element("ThemeSelect", canvas, {0, 0}, {1080, 200});
    state.themeNameDisplay = SceneKit::Label("ThemeName", canvas, {0, -200});
    state.themeIcon = SceneKit::Picture("ThemeIcon", canvas, {0, -320}, {160, 160});
    // As with the characters, the arrows are grouped apart from the name and icon, so a theme can
    // stay on view without a choice being offered.
    Arrows("Theme", state.themeSelect, -200, [s](int d) { s->ChangeTheme(d); });
    state.consumableIcon = SceneKit::Picture("ConsumableIcon", canvas, {0, -500}, {140, 140});
    // This has the same place and size as the consumable icon, so the two are meant to be shown in
    // turn. It is kept as an object, not a picture, so it can be switched on and off whole.
    state.noItemIcon = &SceneKit::Picture("NoItemIcon", canvas, {0, -500}, {140, 140}, "Runner/NoItem")->gameObject();
    Arrows("Powerup", canvas, -500, [s](int d) { s->ChangeConsumable(d); });

    // The previews stand in front of the camera, drawn on the interface's layer.
    state.charPosition = GameObject::Create("CharacterPreview");
    state.charPosition->transform().SetPosition({0, 1.2f, 1});
    state.skyMeshFilter = RunnerUiKit::MeshObject("LoadoutSky");
    state.UIGroundFilter = RunnerUiKit::MeshObject("LoadoutGround");

    state.leaderboard = &RunnerLeaderboardUi::Build("Leaderboard", canvas, 10, false);
    // A handler cannot capture a field of `state` by its name, so the pointer is first copied to a
    // local.
    Leaderboard* board = state.leaderboard;
    RunnerUiKit::LabelledButton("LeaderboardCloseButton", &board->gameObject(), {0, -800}, "Close")->onClick.AddListener([board] { board->Close(); });
    // The board is hidden after its close button is attached and is opened through the state by
    // the button below.
    board->gameObject().SetActive(false);
    RunnerUiKit::LabelledButton("LeaderboardButton", canvas, {-350, 800}, "Scores")->onClick.AddListener([s] { s->Openleaderboard(); });
    MissionUI* m = &missions;
    RunnerUiKit::LabelledButton("MissionButton", canvas, {0, 800}, "Missions")->onClick.AddListener([m] { m->Open(); });
    // BuildSettings returns a reference to a component on the canvas, so its address stays good
    // after the call.
    SettingPopup* settings = &BuildSettings(canvas, state, mixer);
    RunnerUiKit::LabelledButton("SettingsButton", canvas, {350, 800}, "Settings")->onClick.AddListener([settings] { settings->Open(); });
    RunnerUiKit::LabelledButton("StoreButton", canvas, {350, -750}, "Store", {200, 120})->onClick.AddListener([s] { s->GoToStore(); });
    // Added last, so the licence is the canvas's final child and lies over the others where
    // siblings are drawn in order.
    BuildLicence(canvas);
}

} // namespace RunnerSceneParts
