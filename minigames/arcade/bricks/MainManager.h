#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
}

// The bricks game's controller, on "MainCanvas" ("Odgledano" arrives here): the game waits
// for Play with time standing still; then every 5 s the rows move down a step and a new
// row comes in at the top. A fall past the paddle or a brick at the bottom line ends the
// run; a rewarded video buys a continue of the same run. Every hit is a coin: the hits of
// the visit are banked into the stored total "pareBreak" at each end of run (only those
// not banked yet) and on the way out.
//
// Log lines: "nemavideo" (an end of run without a video to offer), "GoOn without a ball"
// (a continue after the ball was removed).
class MainManager : public engine::Behaviour {
public:
    static constexpr const char* kObject = "MainCanvas";
    static constexpr const char* kRowTag = "red";
    // The messages of an end of run.
    static constexpr const char* kRestartOpen = "RestartOpen";
    static constexpr const char* kRestartPanelOpen = "restartPanelOpen";
    static constexpr float kRowSeconds = 5.f;
    static constexpr float kRowStep = 1.2f;
    static constexpr float kBallRemovalDelay = 0.3f;

    engine::GameObject* Protivnik = nullptr;
    std::vector<engine::ObjectRef> ProtivnikPomeraj;
    std::vector<engine::GameObject*> Protivnici;
    int BirajProtivnika = 0;
    engine::Vector3 Pozicija{};
    engine::GameObject* RestartPanel = nullptr;
    engine::GameObject* PlayPanel = nullptr;
    engine::GameObject* nastaviPanel = nullptr;
    engine::GameObject* watchPanel = nullptr;
    engine::ObjectRef lopticaGO;
    engine::GameObject* klizac = nullptr;
    float Vreme = 0.f;
    engine::Text* ParePolje = nullptr;
    int gameOverBrojac = 0;

    // Bricks hit in this visit.
    static inline int Pare = 0;
    // The bricks game's coins not yet handed to the house (kept with "pareBreak").
    static inline int PareCuvaj = 0;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void PlayGame();
    void GameOver();
    void Restart1();
    void ContinueGameBricks();
    void GoOn();
    void RestartOpen();
    void restartPanelOpen();
    void Odgledano();
    void WatchToContinue();
    void InstantiateProtivnik();
    void PomeriPRotivnik();

    // Adds the hits not banked yet to the stored total.
    static void Bank();

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine RemoveBallLater();
    // Of this visit's hits, those already in the total.
    static inline int banked_ = 0;
};
