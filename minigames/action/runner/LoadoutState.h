/*
 * Declares the state that holds the choices for the next run. Character, theme and accessory live
 * in PlayerData, while the power-up and modifier are kept here until Exit passes them to the run.
 * The previews are made by coroutines, whose ids are stored so that they can be stopped when the
 * state is left.
 */
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "minigames/action/runner/AState.h"
#include "minigames/action/runner/ConsumableType.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class MeshFilter;
class Text;
}
class CharacterRunner;
class Leaderboard;
class MissionUI;
class Modifier;

// The loadout ("Loadout"): the character, accessory, theme and power-up of the next run,
// with previews, and the run button once the packages have loaded.
class LoadoutState : public AState {
public:
    static constexpr const char* kName = "Loadout";
    static constexpr const char* k_ShopSceneName = "shop";
    static constexpr float k_OwnedAccessoriesCharacterOffset = -0.1f;
    static constexpr const char* kLoadingText = "Loading...";
    static constexpr const char* kRunText = "Run!";
    static constexpr const char* kBlinkingValue = "_BlinkingValue";
    // Seconds between two lookups of a character that is not loaded yet.
    static constexpr double kCharacterRetryDelay = 1;

    engine::GameObject* inventoryCanvas = nullptr;
    engine::Text* charNameDisplay = nullptr;
    engine::GameObject* charSelect = nullptr;
    engine::GameObject* charPosition = nullptr;
    engine::Text* themeNameDisplay = nullptr;
    engine::GameObject* themeSelect = nullptr;
    engine::Image* themeIcon = nullptr;
    engine::GameObject* noItemIcon = nullptr;
    Leaderboard* leaderboard = nullptr;
    MissionUI* missionPopup = nullptr;
    engine::Button* runButton = nullptr;
    engine::MeshFilter* skyMeshFilter = nullptr;
    engine::MeshFilter* UIGroundFilter = nullptr;
    std::shared_ptr<engine::AudioClip> menuTheme;
    engine::Image* consumableIcon = nullptr;

    LoadoutState();

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override;
    std::string GetName() const override { return kName; }

    void Refresh();
    // Takes effect when the loadout is next left for a run, and lasts for that run.
    void SetModifier(std::shared_ptr<Modifier> modifier) { m_CurrentModifier = std::move(modifier); }
    void ChangeCharacter(int dir);
    void ChangeAccessory(int dir);
    void ChangeTheme(int dir);
    void ChangeConsumable(int dir);
    void StartGame();
    void Openleaderboard();
    void GoToStore();

    ConsumableType powerupToUse() const { return m_PowerupToUse; }
    engine::GameObject* preview() const { return m_Character; }
    const std::vector<int>& ownedAccessories() const { return m_OwnedAccesories; }
    int usedAccessory() const { return m_UsedAccessory; }

    const engine::MethodTable& Methods() const override;

private:
    // Clears the chosen accessory, even if it then returns because a load is already running.
    engine::Routine PopulateCharacters();
    engine::Routine PopulateTheme();
    void PopulatePowerup();
    // The preview of `c`, replacing the one shown, with the list of its owned accessories.
    engine::GameObject* MakePreview(const CharacterRunner& c);
    // Does nothing while there is no preview; otherwise applies the profile's accessory index, -1
    // included.
    void SetupAccessory();
    // Whether the profile's character and theme are in the loaded tables; names each
    // missing one in the log once.
    bool ChoicesLoaded();
    engine::Text* RunButtonText() const;

    ConsumableType m_PowerupToUse = ConsumableType::NONE;
    engine::GameObject* m_Character = nullptr;
    // Positions in the previewed character's accessories, rebuilt with each preview.
    std::vector<int> m_OwnedAccesories;
    // Position in m_OwnedAccesories, not in the character's list; -1 means none.
    int m_UsedAccessory = -1;
    // Where ChangeConsumable goes on from. It can differ from m_PowerupToUse, which falls back to
    // NONE when the stock is empty.
    int m_UsedPowerupIndex = 0;
    // Set while a character preview is being made; Exit must clear it, since it stops the
    // coroutine midway.
    bool m_IsLoadingCharacter = false;
    std::shared_ptr<Modifier> m_CurrentModifier;
    // Default until Enter looks the layer up by name.
    int k_UILayer = 5;
    engine::Quaternion k_FlippedYAxisRotation;
    std::set<std::string> m_ReportedMissing;
    std::vector<engine::RoutineId> m_Previews;
};
