#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
class Text;
}

// The colour circle's screens, on "MainMenu": the start menu, the countdown text, the
// game-over panel and the double-coins offer of a game that earned coins ("Odgledano"
// arrives here when the video was watched).
class MainMenu : public engine::Behaviour {
public:
    static constexpr const char* kObject = "MainMenu";
    static constexpr const char* kCorrectTrigger = "Correct";

    static inline MainMenu* instance = nullptr;

    engine::Text* countDownTxt = nullptr;
    engine::GameObject* UI = nullptr;
    engine::GameObject* GameOver = nullptr;
    engine::Animator* countDownAnim = nullptr;
    engine::GameObject* WatchVideo = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* ThanksForWatching = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Play();
    void Restart();
    void CloseGame();
    // The countdown, in the target's colour, with its "Correct" nudge.
    void CorrectPick(const engine::Color& color);
    void ShowGameOver();
    void gledajVideoZaDupliCoins();
    engine::Routine izbaciPanel();
    void Odgledano();
    void ZoviReklamu();

    const engine::MethodTable& Methods() const override;
};
