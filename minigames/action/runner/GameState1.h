/*
 * Declares the run state, whose screen objects and track are public pointers to be assigned from
 * outside. The screen objects are tested before use, so a layout may leave some out, but
 * trackManager is used without a test and must be set before Enter. The private members carry what
 * has to last from one tick, pause or death to the next.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "minigames/action/runner/AState.h"

namespace engine {
class AudioClip;
class Image;
class Text;
}
class Modifier;
class PowerupIcon;
class TrackManager;

// The run ("Game"): starts the track, follows lives, power-ups and the in-run texts, and
// ends the run through the game-over popup and its one second chance.
class GameState1 : public AState {
public:
    static constexpr const char* kName = "Game";
    // Limits the hearts gathered for display; the lives a run starts with come from the
    // controller's maxLife.
    static constexpr int k_MaxLives = 3;
    static constexpr const char* s_DeadHash = "Dead";
    static constexpr const char* kBlinkingValue = "_BlinkingValue";
    static constexpr double kGameOverDelay = 2;

    engine::GameObject* canvas = nullptr;
    TrackManager* trackManager = nullptr;
    std::shared_ptr<engine::AudioClip> gameTheme;
    engine::Text* coinText = nullptr;
    engine::Text* premiumText = nullptr;
    engine::Text* DiamontText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* distanceText = nullptr;
    engine::Text* multiplierText = nullptr;
    engine::Text* countdownText = nullptr;
    engine::GameObject* powerupZone = nullptr;
    engine::GameObject* lifeRectTransform = nullptr;
    engine::GameObject* pauseMenu = nullptr;
    engine::GameObject* wholeUI = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::Image* inventoryIcon = nullptr;
    engine::GameObject* gameOverPopup = nullptr;
    // Copied under powerupZone for each new power-up. If either is null, power-ups still run but
    // get no icon.
    engine::GameObject* PowerupIconTemplate = nullptr;
    // Must not be null, since it is called without a test.
    std::shared_ptr<Modifier> currentModifier;

    GameState1();

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override;
    std::string GetName() const override { return kName; }

    void StartGame();
    void Pause();
    void Resume();
    void QuitToLoadout();
    void GameOver();
    void SecondWind();

    bool finished() const { return m_Finished; }
    float timeSinceStart() const { return m_TimeSinceStart; }
    const std::vector<PowerupIcon*>& powerupIcons() const { return m_PowerupIcons; }

    void OnApplicationPause(bool paused) override;
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine WaitForGameOver();
    void UpdateUI();
    void OpenGameOverPopup();
    void ClearPowerup();
    void TickPowerups();

    // Not in a run until one starts.
    bool m_Finished = true;
    // Goes on through a second wind and returns to 0 only for a new run.
    float m_TimeSinceStart = 0;
    std::vector<PowerupIcon*> m_PowerupIcons;
    std::vector<engine::Image*> m_LifeHearts;
    // Null when there is no countdownText, so testing it covers both in UpdateUI.
    engine::GameObject* m_CountdownRectTransform = nullptr;
    bool m_WasMoving = false;
};
