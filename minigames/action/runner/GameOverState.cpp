/*
 * Closes a run: Enter takes the score from the track, fills the mini leaderboard and adds the
 * run's coins and premium to the profile, while Exit stores the high score, saves and ends the
 * track. Two flags keep this to once per run: m_CoinCredited is cleared when the run is finished,
 * m_ScoreStored when the screen is entered. Storing waits for Exit or an earlier call to
 * StoreHighScore, which leaves time to type a name.
 */
#include "minigames/action/runner/GameOverState.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/GameManager1.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/HighscoreUI.h"
#include "minigames/action/runner/Leaderboard.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/MusicPlayer.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/TrackManager.h"

const engine::MethodTable& GameOverState::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GameOverState>(Behaviour::Methods())
                                                 .Add("OpenLeaderboard", &GameOverState::OpenLeaderboard)
                                                 .Add("GoToStore", &GameOverState::GoToStore)
                                                 .Add("GoToLoadout", &GameOverState::GoToLoadout)
                                                 .Add("RunAgain", &GameOverState::RunAgain);
    return table;
}

void GameOverState::Enter(AState*) {
    if (canvas) canvas->SetActive(true);
    m_RunScore = trackManager->score();
    m_ScoreStored = false;
    if (miniLeaderboard && miniLeaderboard->playerEntry) {
        HighscoreUI& me = *miniLeaderboard->playerEntry;
        if (me.inputName) me.inputName->SetTextWithoutNotify(PlayerData::instance()->previousName);
        // Written before Populate, which reads this text back to find the player's place.
        if (me.score) me.score->text = std::to_string(m_RunScore);
        miniLeaderboard->Populate();
    }
    CreditCoins();
    if (MusicPlayer* music = MusicPlayer::instance(); music && music->GetStem(0) != gameOverTheme) {
        music->SetStem(0, gameOverTheme);
        StartCoroutine(music->RestartAllStems());
    }
}

void GameOverState::CreditCoins() {
    // Entering again before FinishRun has cleared the flag adds nothing, so the same coins are not
    // paid twice.
    if (m_CoinCredited) return;
    PlayerData& p = *PlayerData::instance();
    CharacterInputController& controller = *trackManager->characterController;
    p.coins += controller.coins();
    p.premium += controller.premium();
    p.Save();
    m_CoinCredited = true;
}

void GameOverState::Exit(AState*) {
    if (canvas) canvas->SetActive(false);
    FinishRun();
}

void GameOverState::FinishRun() {
    StoreHighScore();
    // StoreHighScore saves only when it stores, so this save also covers the case where it
    // returned early.
    PlayerData::instance()->Save();
    trackManager->End();
    // The next run is credited again.
    m_CoinCredited = false;
}

std::string GameOverState::TypedName() const {
    const PlayerData& p = *PlayerData::instance();
    // A missing leaderboard, row or field counts the same as an empty name.
    if (!miniLeaderboard || !miniLeaderboard->playerEntry || !miniLeaderboard->playerEntry->inputName) return p.previousName;
    const std::string& typed = miniLeaderboard->playerEntry->inputName->text();
    return typed.empty() ? p.previousName : typed;
}

void GameOverState::StoreHighScore() {
    if (m_ScoreStored) return;
    m_ScoreStored = true;
    PlayerData& p = *PlayerData::instance();
    const std::string name = TypedName();
    p.InsertScore(m_RunScore, name);
    // Enter offers this name in the field on the next game-over screen.
    p.previousName = name;
    p.Save();
}

void GameOverState::OpenLeaderboard() {
    if (!fullLeaderboard || !fullLeaderboard->playerEntry) return;
    fullLeaderboard->forcePlayerDisplay = true;
    fullLeaderboard->displayPlayer = true;
    HighscoreUI& me = *fullLeaderboard->playerEntry;
    // Both texts must be in place before Open, because Open populates the panel and ranks the row
    // by its score text.
    if (me.playerName) me.playerName->text = TypedName();
    if (me.score) me.score->text = std::to_string(m_RunScore);
    fullLeaderboard->Open();
}

void GameOverState::GoToStore() {
    // "shop" is not a scene of this game: the load is logged and nothing else happens.
    engine::SceneManager::LoadScene(k_ShopSceneName);
}

void GameOverState::GoToLoadout() {
    trackManager->SetIsRerun(false);
    manager->SwitchState(LoadoutState::kName);
}

void GameOverState::RunAgain() {
    // Cleared before the switch, because GameState1 resets lives and time only when the track is
    // not marked as a rerun.
    trackManager->SetIsRerun(false);
    manager->SwitchState(GameState1::kName);
}
