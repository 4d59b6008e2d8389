#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}

// The colour circle's game state, on "GameManager": the countdown of correct taps still
// needed, the start and end of the game in game time, and the best result ("best", the
// lowest countdown a game ended at, with "time", its length in whole seconds). The back
// key, while held, leaves for the return scene.
class GameManager : public engine::Behaviour {
public:
    enum class GameState { Menu = 0, Playing = 1, Success = 2, Fail = 3 };

    static constexpr const char* kObject = "GameManager";
    static constexpr int kCountDownStart = 99;

    static inline GameManager* instance = nullptr;

    GameState state = GameState::Menu;
    int countDownFrom = kCountDownStart;
    std::shared_ptr<engine::AudioClip> soundSuccess;
    // The background sound: shown while the game is in the menu or being played.
    engine::GameObject* ZvukPozadina = nullptr;
    float timeStart = 0.f;
    float timeEnd = 0.f;

    // The instance's state and countdown (Menu and 0 when there is none).
    static GameState CurrentState();
    static void SetCurrentState(GameState s);
    static int CountDown();
    static void SetCountDown(int n);
    static int Best();
    static void SetBest(int best);
    static int TimeAtBest();
    static void SetTimeAtBest(int seconds);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Play();
    void GameOver();
    void GameSuccess();
    void CheckRecord();
    void CloseGame();

    const engine::MethodTable& Methods() const override;
};
