#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}
class playerController;

// Tap and jump's screens, on "Canvas_ingameUI" ("Odgledano" arrives here): the start menu
// with the hint overlay of the first visit, the playing score, the score board at the end
// of a run with the best score, and the double-coins offer of a run that scored. Every
// point is a coin, stored in "CircleCoinsTap" at once. The back key, let go, always leaves
// for the return scene.
//
// Log lines: "clicked on <button>", "   !!!  UPALJEN Go  !!!" and
// "   !!!   NIJE  UPALJEN Go  !!!" (the hint shown or not on the start menu), "<n> coins".
class UIController : public engine::Behaviour {
public:
    static constexpr const char* kObject = "Canvas_ingameUI";
    static constexpr float kTutorialSeconds = 3.f;

    engine::Text* scoreTextMesh = nullptr;
    engine::Text* finalScoreTextMesh = nullptr;
    engine::Text* BestScoreTextMesh = nullptr;
    engine::Text* CoinsMenu = nullptr;
    int inGameScore = 0;
    engine::GameObject* ScoreBoard = nullptr;
    engine::GameObject* WatchVideo = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* ThanksForWatching = nullptr;
    engine::GameObject* MainMenuContainer = nullptr;
    engine::GameObject* Tutorial = nullptr;
    engine::GameObject* hudmenu = nullptr;
    bool readyToPlay = false;

    // Tap and jump's coins not yet handed to the house (kept with "CircleCoinsTap").
    static inline int CoinsNumber = 0;
    static inline bool isRestartPressed = false;
    static inline bool prviUlaz = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnButtonClicks(const std::string& incomingName);
    void ZoviReklamu();
    void gledajVideoZaDupliCoins();
    engine::Routine izbaciPanel();
    void Odgledano();
    // Loads the scene again by its name (it opens on the start menu unless restarting).
    void restart();
    void lateDeactivateTutorial();
    void OnScoreIncrease(playerController* sender);
    void OnPlayerDead(playerController* sender);
    void CoinNumber();
    void trenutniScore();
    void BestScoreNumber();

    const engine::MethodTable& Methods() const override;

private:
    int scoreListener_ = 0;
    int deadListener_ = 0;
};
