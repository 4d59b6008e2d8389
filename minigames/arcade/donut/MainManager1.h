#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody2D;
class Text;
}

// The donut game's controller, on "PanelGlavni" ("GameOver" and "Odgledano" arrive here):
// the donut hangs still until Play, then an obstacle comes in from the right every 2 s.
// A crash or a missed gap ends the run; a run that passed a gap offers its coins again for
// a rewarded video. Every gap passed is a coin, stored in "LopticaSkace" at once.
//
// Log lines: "Restart", "QUIT" (the back key), "Ukljucen" (the thanks panel after a video).
class MainManager1 : public engine::Behaviour {
public:
    static constexpr const char* kObject = "PanelGlavni";
    static constexpr const char* kGameOver = "GameOver";
    static constexpr float kObstacleSeconds = 2.f;
    static constexpr float kObstacleX = 10.f;
    static constexpr float kLowestGap = -2.7f, kHighestGap = 3.34f;

    engine::GameObject* PlayPanel = nullptr;
    engine::GameObject* GameOverPanel = nullptr;
    engine::GameObject* WatchVideo = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* ThanksForWatching = nullptr;
    engine::Text* NovacPolje = nullptr;
    engine::GameObject* Prepreka = nullptr;
    engine::Rigidbody2D* Loptica = nullptr;
    float Timer = 0.f;
    int gameOverBrojac = 0;

    // The coins of the run.
    static inline int Coins = 0;
    // The donut game's coins not yet handed to the house (kept with "LopticaSkace").
    static inline int CoinsPravi = 0;
    static inline bool CanPlay = false;
    static inline bool deadDonut = false;
    static inline bool DalJeProso = false;
    static inline bool prviUlazDonut = false;

    void OnEnable() override;
    void Update() override;

    void PlayGame();
    void Restart();
    void Quit();
    void ZoviReklamu();
    void gledajVideoZaDupliCoins();
    void GameOver();
    void Odgledano();
    void InstantiateTemplate();
    engine::Routine izbaciPanel();

    const engine::MethodTable& Methods() const override;

private:
    void BackKey();
};
