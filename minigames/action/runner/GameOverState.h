#pragma once
#include <memory>
#include <string>

#include "minigames/action/runner/AState.h"

namespace engine {
class AudioClip;
class Button;
}
class Leaderboard;
class MissionUI;
class TrackManager;

// The game-over screen ("GameOver"): credits the run to the profile once, shows the run's
// place among the high scores, and leads to another run or the loadout.
class GameOverState : public AState {
public:
    static constexpr const char* kName = "GameOver";
    static constexpr const char* k_ShopSceneName = "shop";

    TrackManager* trackManager = nullptr;
    engine::GameObject* canvas = nullptr;
    MissionUI* missionPopup = nullptr;
    std::shared_ptr<engine::AudioClip> gameOverTheme;
    Leaderboard* miniLeaderboard = nullptr;
    Leaderboard* fullLeaderboard = nullptr;
    engine::Button* addButton = nullptr;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return kName; }

    void OpenLeaderboard();
    void GoToStore();
    void GoToLoadout();
    void RunAgain();
    // The run's score enters the high scores under the name typed in the mini
    // leaderboard (the last name used when it is empty), once per run.
    void StoreHighScore();

    bool coinCredited() const { return m_CoinCredited; }
    int runScore() const { return m_RunScore; }

    const engine::MethodTable& Methods() const override;

private:
    void CreditCoins();
    void FinishRun();
    std::string TypedName() const;

    bool m_CoinCredited = false;
    bool m_ScoreStored = true;
    int m_RunScore = 0;
};
