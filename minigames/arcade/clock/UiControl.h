#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "minigames/arcade/clock/UiDataBase.h"

namespace engine {
class Animator;
class AudioMixer;
class ParticleSystem;
class SpriteRenderer;
class Text;
}
class GameManagerData;
class LevelControl;
class SoundManager1;

// The clock jump's screens, on "Canvas": the home screen with the level select and the
// survival entry, the play texts, the win sequence, the game-over panel with the
// double-coins offer ("Odgledano" arrives here), the back key and the coins.
//
// The run's coins are the clocks reached in the levels completed in the run (the score
// when the current level began); survival earns none. The stored total
// "ukupnoCoinsClocks" grows to `ukupanSkor` at the end of a run and at each back-key
// press, and each clock is counted into it once: what a run has already put there is
// not added again after a continue. A run ends on the home screen.
//
// Log lines: "Iskljucen GameOver" (the back key on the game-over panel), "Backtomainmenu"
// (the back key leaving the game).
class UiControl : public engine::Behaviour {
public:
    static constexpr const char* kObject = "Canvas";
    static constexpr float kMasterVolume = -3.9f;
    static constexpr float kNextLevelDelay = 1.f;

    engine::SpriteRenderer* backGround = nullptr;
    UiDataBase uiData;
    LevelControl* control = nullptr;
    GameManagerData* gameData = nullptr;
    engine::ParticleSystem* particleWin = nullptr;
    SoundManager1* soungMana = nullptr;
    engine::Animator* addStar = nullptr;
    engine::Text* CoinsText = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;
    engine::GameObject* Muzika = nullptr;
    // The stored coins plus the run's coins not yet stored.
    int ukupanSkor = 0;
    engine::GameObject* WatchVideo = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* ThanksForWatching = nullptr;
    // The run's coins.
    static inline int CoinsNumber = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ShowHome(bool shown);
    void ShowGamePlay(bool shown);
    void ShowWin(bool shown);
    void ShowSuvival(bool shown);
    void ShowGameOver(bool shown);
    void GameOver();
    void WinGame();
    void LoadGamePlay();
    void ButtonLevel();
    void NextButton();
    void ReStartGame();
    void ResetButton();
    void ResetStarButton();
    void RestartSave();
    void LoaHome();
    void BacokToMeni();
    void ZoviReklamu();
    void gledajVideoZaDupliCoins();
    engine::Routine izbaciPanel();
    void Odgledano();
    void trenutniScore();
    void BestOverNumber();
    void CoinNumber();
    void AddStarWin();

    const engine::MethodTable& Methods() const override;

private:
    // Writes `ukupanSkor` into "ukupnoCoinsClocks".
    void StoreCoins();
    // Forgets the run: its score and coins.
    void EndRun();
    void TintFirstChild(engine::GameObject* parent) const;
    // Of the run's coins, those already in "ukupnoCoinsClocks".
    int banked_ = 0;
};
