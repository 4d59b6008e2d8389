/*
 * Runs the screen where the next run is set up. Enter resets the display and calls Refresh, which
 * starts coroutines that wait for the chosen character and theme to load and then show them. The
 * Change methods step through the choices and update the matching preview, with PlayerData holding
 * the character, theme and accessory. Tick turns the run button on once both databases are loaded
 * and contain the chosen entries. StartGame asks the manager for GameState1, and Exit stops the
 * coroutines, removes the preview and hands the modifier and power-up to that state.
 */
#include "minigames/action/runner/LoadoutState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/CharacterAccessories.h"
#include "minigames/action/runner/CharacterDatabase.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/ConsumableDatabase.h"
#include "minigames/action/runner/GameManager1.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/Leaderboard.h"
#include "minigames/action/runner/MissionUI.h"
#include "minigames/action/runner/Modifier.h"
#include "minigames/action/runner/MusicPlayer.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/RunnerLayers.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/ThemeDatabase.h"
#include "minigames/action/runner/TrackManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// Bound of the index that ChangeConsumable steps through: the last kind tried is MAX_COUNT - 1.
constexpr int kPowerupKinds = static_cast<int>(ConsumableType::MAX_COUNT);
// Far enough to the side to keep a new preview out of view until its first frame has ended.
const Vector3 kOffSide = Vector3::right() * 1000.f;

// Objects without a renderer keep their layer, but their children are still visited, so a mesh
// under an empty parent is reached too.
void SetRendererLayerRecursive(GameObject& o, int layer) {
    if (o.GetComponent<engine::Renderer>()) o.SetLayer(layer);
    for (const auto& c : o.children()) SetRendererLayerRecursive(*c, layer);
}

// Jumps to the other end instead of taking a remainder. With count 4, index 4 gives 0 and -1 gives
// 3, but -2 gives 3 as well, so callers should step by one. An empty list gives 0.
int Wrap(int index, int count) {
    if (count <= 0) return 0;
    if (index >= count) return 0;
    if (index < 0) return count - 1;
    return index;
}
} // namespace

// Starts with a plain Modifier, so a run without special rules receives an object and not null.
// The rotation is a half-turn about the vertical axis, applied to each preview.
LoadoutState::LoadoutState()
    : m_CurrentModifier(std::make_shared<Modifier>()),
      k_FlippedYAxisRotation(engine::Quaternion::Euler(0, 180, 0)) {}

const engine::MethodTable& LoadoutState::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<LoadoutState>(Behaviour::Methods())
                                                 .Add("ChangeCharacter", &LoadoutState::ChangeCharacter)
                                                 .Add("ChangeAccessory", &LoadoutState::ChangeAccessory)
                                                 .Add("ChangeTheme", &LoadoutState::ChangeTheme)
                                                 .Add("ChangeConsumable", &LoadoutState::ChangeConsumable)
                                                 .Add("StartGame", &LoadoutState::StartGame)
                                                 .Add("Openleaderboard", &LoadoutState::Openleaderboard)
                                                 .Add("GoToStore", &LoadoutState::GoToStore)
                                                 .Add("Refresh", &LoadoutState::Refresh);
    return table;
}

engine::Text* LoadoutState::RunButtonText() const {
    return runButton ? runButton->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

void LoadoutState::Enter(AState*) {
    if (inventoryCanvas) inventoryCanvas->SetActive(true);
    if (missionPopup) missionPopup->gameObject().SetActive(false);
    if (charNameDisplay) charNameDisplay->text.clear();
    if (themeNameDisplay) themeNameDisplay->text.clear();
    // Must be looked up before Refresh, because MakePreview moves the clone's renderers to this
    // layer.
    k_UILayer = engine::LayerMask::NameToLayer(RunnerLayers::kUIName);
    if (skyMeshFilter) skyMeshFilter->gameObject().SetActive(true);
    if (UIGroundFilter) UIGroundFilter->gameObject().SetActive(true);
    engine::Shader::SetGlobalFloat(kBlinkingValue, 0);
    // The stems restart only if stem 0 holds another clip, so coming back with the menu theme
    // already set does not interrupt it.
    if (MusicPlayer* music = MusicPlayer::instance(); music && music->GetStem(0) != menuTheme) {
        music->SetStem(0, menuTheme);
        StartCoroutine(music->RestartAllStems());
    }
    // Tick checks the choices only while the button is off, so turning it off here makes every
    // visit check them again.
    if (runButton) runButton->SetInteractable(false);
    if (engine::Text* t = RunButtonText()) t->text = kLoadingText;
    // The chosen power-up survives a run, and that run may have used the last one in stock; the
    // choice then falls back to NONE.
    if (m_PowerupToUse != ConsumableType::NONE) {
        const auto& stock = PlayerData::instance()->consumables;
        auto it = stock.find(m_PowerupToUse);
        if (it == stock.end() || it->second == 0) m_PowerupToUse = ConsumableType::NONE;
    }
    Refresh();
}

// The icons are set at once, while the two previews may have to wait for their data. Their ids are
// kept so that Exit can stop them.
void LoadoutState::Refresh() {
    PopulatePowerup();
    m_Previews.push_back(StartCoroutine(PopulateCharacters()));
    m_Previews.push_back(StartCoroutine(PopulateTheme()));
}

// Both names are looked up even if the first is missing, so that one pass reports both. Tick may
// call this again and again while an entry is missing; the set of reported names keeps the log to
// one line for each.
bool LoadoutState::ChoicesLoaded() {
    const PlayerData& p = *PlayerData::instance();
    bool found = true;
    auto report = [&](const std::string& what, const std::string& name) {
        found = false;
        if (m_ReportedMissing.insert(what + name).second)
            engine::Log::Error("runner: no package has the " + what + " \"" + name + "\"; the run cannot start");
    };
    const std::string& character = p.characters[static_cast<std::size_t>(p.usedCharacter)];
    const std::string& theme = p.themes[static_cast<std::size_t>(p.usedTheme)];
    if (!CharacterDatabase::GetCharacter(character)) report("character", character);
    if (!ThemeDatabase::GetThemeData(theme)) report("theme", theme);
    return found;
}

void LoadoutState::Tick() {
    // The databases are tested before ChoicesLoaded, which would otherwise report names as missing
    // while loading is still under way.
    if (runButton && !runButton->interactable() && ThemeDatabase::loaded() && CharacterDatabase::loaded() && ChoicesLoaded()) {
        runButton->SetInteractable(true);
        if (engine::Text* t = RunButtonText()) t->text = kRunText;
    }
    if (charSelect) charSelect->SetActive(PlayerData::instance()->characters.size() > 1);
}

// A kind without a stock entry counts as none left. When the choice is NONE or has run out, chosen
// is null and noItemIcon takes the place of the consumable's icon.
void LoadoutState::PopulatePowerup() {
    if (m_PowerupToUse != ConsumableType::NONE) {
        const auto& stock = PlayerData::instance()->consumables;
        auto it = stock.find(m_PowerupToUse);
        if (it == stock.end() || it->second <= 0) m_PowerupToUse = ConsumableType::NONE;
    }
    Consumable* chosen = m_PowerupToUse == ConsumableType::NONE ? nullptr : ConsumableDatabase::GetConsumbale(m_PowerupToUse);
    if (consumableIcon) {
        consumableIcon->gameObject().SetActive(chosen != nullptr);
        if (chosen) consumableIcon->spriteName = chosen->icon;
    }
    if (noItemIcon) noItemIcon->SetActive(chosen == nullptr);
}

// Waits for the chosen character, builds its preview off to the side, and moves it into place
// after the frame ends. One load runs at a time: a second call returns early.
engine::Routine LoadoutState::PopulateCharacters() {
    PlayerData& p = *PlayerData::instance();
    // An accessory index belongs to one character, so it must not carry over to the next. The
    // reset comes before the early return, so it also happens when another load is in progress.
    p.usedAccessory = -1;
    m_UsedAccessory = -1;
    if (m_IsLoadingCharacter) co_return;
    m_IsLoadingCharacter = true;
    CharacterRunner* c = CharacterDatabase::GetCharacter(p.characters[static_cast<std::size_t>(p.usedCharacter)]);
    while (!c) {
        co_await engine::Seconds(kCharacterRetryDelay);
        // The profile is read again on each retry, so a character picked during the wait is the
        // one that gets loaded.
        c = CharacterDatabase::GetCharacter(p.characters[static_cast<std::size_t>(p.usedCharacter)]);
    }
    GameObject* made = MakePreview(*c);
    made->transform().SetLocalPosition(kOffSide);
    co_await engine::EndOfFrame();
    // The preview may have been destroyed during the wait, so it is checked before it is moved.
    if (!made->destroyed()) made->transform().SetLocalPosition(Vector3::zero());
    SetupAccessory();
    m_IsLoadingCharacter = false;
}

// Gathers the owned accessories, places the stand, and clones the character onto the UI layer. The
// clone takes over m_Character, which owns the preview until the next one replaces it or Exit
// destroys it.
GameObject* LoadoutState::MakePreview(const CharacterRunner& c) {
    const PlayerData& p = *PlayerData::instance();
    m_OwnedAccesories.clear();
    for (std::size_t i = 0; i < c.accessories.size(); ++i) {
        // The profile stores ownership as "character:accessory". The list keeps positions in
        // c.accessories: if the first and third are owned, it holds 0 and 2.
        const std::string key = c.characterName + ":" + c.accessories[i]->accessoryName;
        if (std::find(p.characterAccessories.begin(), p.characterAccessories.end(), key) != p.characterAccessories.end())
            m_OwnedAccesories.push_back(static_cast<int>(i));
    }
    if (charPosition) {
        Vector3 at = charPosition->transform().position();
        // Shifts the stand to x = -0.1 when at least one accessory is owned, and back to 0 when
        // there are none.
        at.x = m_OwnedAccesories.empty() ? 0.f : k_OwnedAccessoriesCharacterOffset;
        charPosition->transform().SetPosition(at);
    }
    GameObject* made = GameObject::Instantiate(c.gameObject());
    SetRendererLayerRecursive(*made, k_UILayer);
    made->SetParent(charPosition, false);
    made->transform().SetRotation(k_FlippedYAxisRotation);
    if (m_Character) GameObject::Destroy(m_Character);
    m_Character = made;
    if (charNameDisplay) charNameDisplay->text = c.characterName;
    return made;
}

// Checks once a frame until the theme is loaded, reading the profile's choice anew each time.
// There is no busy flag: nothing suspends between finding the theme and showing it, so each
// routine shows the choice current at that moment.
engine::Routine LoadoutState::PopulateTheme() {
    const PlayerData& p = *PlayerData::instance();
    std::shared_ptr<ThemeData> t = ThemeDatabase::GetThemeData(p.themes[static_cast<std::size_t>(p.usedTheme)]);
    while (!t) {
        co_await engine::NextFrame();
        t = ThemeDatabase::GetThemeData(p.themes[static_cast<std::size_t>(p.usedTheme)]);
    }
    if (themeNameDisplay) themeNameDisplay->text = t->themeName;
    if (themeIcon) themeIcon->spriteName = t->themeIcon;
    if (skyMeshFilter) skyMeshFilter->sharedMesh = t->skyMesh;
    if (UIGroundFilter) UIGroundFilter->sharedMesh = t->UIGroundMesh;
}

void LoadoutState::ChangeCharacter(int dir) {
    PlayerData& p = *PlayerData::instance();
    p.usedCharacter = Wrap(p.usedCharacter + dir, static_cast<int>(p.characters.size()));
    m_Previews.push_back(StartCoroutine(PopulateCharacters()));
}

void LoadoutState::ChangeTheme(int dir) {
    PlayerData& p = *PlayerData::instance();
    p.usedTheme = Wrap(p.usedTheme + dir, static_cast<int>(p.themes.size()));
    m_Previews.push_back(StartCoroutine(PopulateTheme()));
}

// m_UsedAccessory is a position in the owned list, with -1 for none. With two owned, stepping up
// from 1 gives 2, which becomes -1, and stepping down from -1 gives -2, which becomes 1. With none
// owned it stays at -1.
void LoadoutState::ChangeAccessory(int dir) {
    m_UsedAccessory += dir;
    if (m_UsedAccessory >= static_cast<int>(m_OwnedAccesories.size()))
        m_UsedAccessory = -1;
    else if (m_UsedAccessory < -1)
        m_UsedAccessory = static_cast<int>(m_OwnedAccesories.size()) - 1;
    // Translates the position into the character's own accessory index: with owned {0, 2},
    // position 1 stores 2.
    PlayerData::instance()->usedAccessory = m_UsedAccessory >= 0 ? m_OwnedAccesories[static_cast<std::size_t>(m_UsedAccessory)] : -1;
    SetupAccessory();
}

void LoadoutState::SetupAccessory() {
    if (!m_Character) return;
    if (auto* c = m_Character->GetComponent<CharacterRunner>()) c->SetupAccesory(PlayerData::instance()->usedAccessory);
}

// Steps in the direction of dir past kinds that are out of stock. Index 0 ends the search whether
// stocked or not, so it finishes even when nothing is owned; PopulatePowerup then turns an
// unstocked choice into NONE. A dir of 1 or -1 is expected, since 0 would never leave an unstocked
// index other than 0.
void LoadoutState::ChangeConsumable(int dir) {
    const auto& stock = PlayerData::instance()->consumables;
    bool found = false;
    do {
        m_UsedPowerupIndex += dir;
        if (m_UsedPowerupIndex >= kPowerupKinds)
            m_UsedPowerupIndex = 0;
        else if (m_UsedPowerupIndex < 0)
            m_UsedPowerupIndex = kPowerupKinds - 1;
        auto it = stock.find(static_cast<ConsumableType>(m_UsedPowerupIndex));
        found = it != stock.end() && it->second > 0;
    } while (m_UsedPowerupIndex != 0 && !found);
    m_PowerupToUse = static_cast<ConsumableType>(m_UsedPowerupIndex);
    PopulatePowerup();
}

void LoadoutState::StartGame() {
    PlayerData& p = *PlayerData::instance();
    // Moves the profile's level from 1 to 2 the first time and saves it; other levels are left
    // alone.
    if (p.ftueLevel == 1) {
        p.ftueLevel = 2;
        p.Save();
    }
    manager->SwitchState(GameState1::kName);
}

void LoadoutState::Exit(AState* to) {
    // A preview still waiting for its package would appear over the next screen.
    for (engine::RoutineId id : m_Previews) StopCoroutine(id);
    m_Previews.clear();
    // A stopped coroutine cannot clear this flag itself. If it stayed set, PopulateCharacters
    // would return early on the next visit and show no character.
    m_IsLoadingCharacter = false;
    if (missionPopup) missionPopup->gameObject().SetActive(false);
    if (inventoryCanvas) inventoryCanvas->SetActive(false);
    if (m_Character) GameObject::Destroy(m_Character);
    m_Character = nullptr;
    if (skyMeshFilter) skyMeshFilter->gameObject().SetActive(false);
    if (UIGroundFilter) UIGroundFilter->gameObject().SetActive(false);
    // For any other destination the modifier and power-up are kept, and nothing is taken from the
    // stock.
    auto* game = dynamic_cast<GameState1*>(to);
    if (!game) return;
    // The modifier goes to one run; a fresh plain one takes its place, so the following run has
    // normal rules unless SetModifier is called again.
    game->currentModifier = m_CurrentModifier;
    m_CurrentModifier = std::make_shared<Modifier>();
    if (m_PowerupToUse == ConsumableType::NONE) return;
    // One unit is used up when the run begins, not when the item is activated. The clone waits
    // inactive in the character's inventory.
    PlayerData::instance()->Consume(m_PowerupToUse);
    if (Consumable* t = ConsumableDatabase::GetConsumbale(m_PowerupToUse)) {
        GameObject* held = GameObject::Instantiate(t->gameObject());
        held->SetActive(false);
        game->trackManager->characterController->inventory = held->GetComponent<Consumable>();
    }
}

void LoadoutState::Openleaderboard() {
    if (!leaderboard) return;
    leaderboard->displayPlayer = false;
    leaderboard->forcePlayerDisplay = false;
    leaderboard->Open();
}

void LoadoutState::GoToStore() {
    // "shop" is not a scene of this game: the load is logged and nothing else happens.
    engine::SceneManager::LoadScene(k_ShopSceneName);
}
