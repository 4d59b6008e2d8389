/*
 * Moves the game between menu, play and end screens, driven by button names on one side and the
 * ball's events on the other. OnEnable loads the coins, subscribes to the events and picks the
 * opening screen; scoring then updates coins and labels, and death chooses between the video offer
 * and the score board. Statics carry the restart request and the first-visit mark across the scene
 * reload that begins a new run.
 */
#include "minigames/arcade/tapjump/UIController.h"

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/hub/GameOverPattern.h"
#include "minigames/arcade/tapjump/SoundController.h"
#include "minigames/arcade/tapjump/playerController.h"

using engine::PlayerPrefs;
using State = playerController::playerStates;

namespace {
constexpr const char* kVideoPosition = "DupliCoinsTapNJump";
constexpr const char* kRewardEvent = "DoubleCoins_TapNJump";
constexpr const char* kInterstitial = "AdvTapNJump";
constexpr const char* kLogClicked = "clicked on ";
constexpr const char* kLogHintShown = "   !!!  UPALJEN Go  !!!";
constexpr const char* kLogHintHidden = "   !!!   NIJE  UPALJEN Go  !!!";
constexpr const char* kLogCoins = " coins";
// The buttons, by the names they pass.
constexpr const char* kPlay = "Play";
constexpr const char* kHome = "Home";
constexpr const char* kRestart = "Restart";
constexpr const char* kQuit = "Quit";

void Show(engine::GameObject* o, bool shown) { GameOverPattern::Show(o, shown); }
} // namespace

void UIController::OnEnable() {
    CoinsNumber = PlayerPrefs::GetInt(PrefKeys::kCircleCoinsTap, 0);
    // A missing entry reads as 1, so a player without stored data counts as a first visitor.
    prviUlaz = PlayerPrefs::GetInt(PrefKeys::kPrviUlaz, 1) != 0;
    // The events are static and outlive this object, while the handlers capture it. The ids are
    // kept so that OnDisable can remove them before a handler could run on a destroyed screen.
    scoreListener_ = playerController::IncreaseScore.Add([this](playerController* p) { OnScoreIncrease(p); });
    deadListener_ = playerController::PlayerDead.Add([this](playerController* p) { OnPlayerDead(p); });
    Show(MainMenuContainer, true);
    GameOverPattern::Hide({ScoreBoard, hudmenu, WatchVideo, AreYouSure, ThanksForWatching});
    Show(Tutorial, prviUlaz);
    engine::Log::Info(prviUlaz ? kLogHintShown : kLogHintHidden);
    // The flag was set before the reload and survived it. Clearing it here makes the next load
    // open on the menu unless restart is pressed again.
    if (isRestartPressed) {
        Show(MainMenuContainer, false);
        isRestartPressed = false;
        readyToPlay = true;
        Show(hudmenu, true);
        playerController::currentState = State::alive;
    } else {
        // The ball's state is static too, so it would still be dead from the last run. Both
        // branches set it.
        playerController::currentState = State::idle;
    }
    if (scoreTextMesh) scoreTextMesh->text = std::to_string(0);
}

void UIController::OnDisable() {
    playerController::IncreaseScore.Remove(scoreListener_);
    playerController::PlayerDead.Remove(deadListener_);
}

void UIController::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) engine::SceneManager::LoadScene(SceneIndex::kReturn);
}

void UIController::OnButtonClicks(const std::string& incomingName) {
    engine::Log::Info(kLogClicked + incomingName);
    if (SoundController::Static) SoundController::Static->PlayClickSound();
    // The hint closes on any button; Play opens it again below for three seconds.
    Show(Tutorial, false);
    if (incomingName == kPlay) {
        Show(MainMenuContainer, false);
        Show(Tutorial, true);
        readyToPlay = true;
        playerController::currentState = State::alive;
        Show(hudmenu, true);
        // Looked up by name, so the string must match the entry in Methods.
        Invoke("lateDeactivateTutorial", kTutorialSeconds);
    } else if (incomingName == kHome) {
        // Without isRestartPressed the reloaded scene opens on the start menu.
        restart();
    } else if (incomingName == kRestart) {
        // Must be set before the reload, because the new scene's OnEnable reads it.
        isRestartPressed = true;
        GameOverPattern::Hide({Tutorial, WatchVideo, AreYouSure, ThanksForWatching});
        Show(hudmenu, true);
        restart();
    } else if (incomingName == kQuit) {
        engine::Application::Quit();
    }
    // "Facebook" does nothing.
}

void UIController::restart() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name); }

void UIController::lateDeactivateTutorial() { Show(Tutorial, false); }

void UIController::OnScoreIncrease(playerController*) {
    // The run's score starts at 0 with each loaded screen, while CoinsNumber continues from the
    // stored total. Both grow by one per point.
    inGameScore = Currency::Add(inGameScore, 1);
    CoinsNumber = Currency::Add(CoinsNumber, 1);
    PlayerPrefs::SetInt(PrefKeys::kCircleCoinsTap, CoinsNumber);
    CoinNumber();
    engine::Log::Info(std::to_string(CoinsNumber) + kLogCoins);
    if (scoreTextMesh) scoreTextMesh->text = std::to_string(inGameScore);
    if (SoundController::Static) SoundController::Static->PlayScoreIncrease();
}

void UIController::OnPlayerDead(playerController*) {
    CoinNumber();
    Show(hudmenu, false);
    // The offer needs the ad flag and at least one point; otherwise the score board comes up
    // directly.
    Show(adsKovo::IMA_rewardVideo && inGameScore > 0 ? WatchVideo : ScoreBoard, true);
    trenutniScore();
    // Written only when beaten, and before BestScoreNumber, which reads the stored value back, so
    // a new record shows at once.
    if (PlayerPrefs::GetInt(PrefKeys::kBestScore, 0) < inGameScore) PlayerPrefs::SetInt(PrefKeys::kBestScore, inGameScore);
    BestScoreNumber();
    // The first death ends the first visit: the static and the stored mark are both cleared, and
    // later menus open without the hint.
    prviUlaz = false;
    PlayerPrefs::SetInt(PrefKeys::kPrviUlaz, 0);
}

void UIController::CoinNumber() {
    if (CoinsMenu) CoinsMenu->text = GameOverPattern::Label(GameOverPattern::kCoinsText, CoinsNumber);
}

void UIController::trenutniScore() {
    if (finalScoreTextMesh) finalScoreTextMesh->text = GameOverPattern::Label(GameOverPattern::kScoreText, inGameScore);
}

void UIController::BestScoreNumber() {
    if (BestScoreTextMesh)
        BestScoreTextMesh->text = GameOverPattern::Label(GameOverPattern::kBestScoreText, PlayerPrefs::GetInt(PrefKeys::kBestScore, 0));
}

void UIController::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

// Asks for the video and starts the routine for the thanks panel. No coins are paid here; that
// happens in Odgledano.
void UIController::gledajVideoZaDupliCoins() {
    GameOverPattern::Hide({WatchVideo, AreYouSure, ScoreBoard});
    adsKovo::ShowRewardVide0(kVideoPosition);
    StartCoroutine("izbaciPanel");
}

engine::Routine UIController::izbaciPanel() { return GameOverPattern::ThanksLater(ThanksForWatching); }

// CoinsNumber already holds this run's points, so adding the score once more doubles them: 40
// coins and a run of 7 make 47 at death and 54 here. CoinsNumber itself stays at 47, so a repeated
// call stores 54 again instead of adding another 7.
void UIController::Odgledano() {
    PlayerPrefs::SetInt(PrefKeys::kCircleCoinsTap, Currency::Add(inGameScore, CoinsNumber));
    PlayerPrefs::Save();
    GameOverPattern::Hide({WatchVideo, AreYouSure, ScoreBoard});
    Show(ThanksForWatching, true);
    GameOverPattern::ReportReward(kRewardEvent);
}

const engine::MethodTable& UIController::Methods() const {
    // Invoke and StartCoroutine find their targets by these strings, so renaming a method means
    // changing its entry and its callers together. Coroutines are entered with AddRoutine.
    static const engine::MethodTable table = engine::MethodTable::Of<UIController>(Behaviour::Methods())
                                                 .Add("OnButtonClicks", &UIController::OnButtonClicks)
                                                 .Add("ZoviReklamu", &UIController::ZoviReklamu)
                                                 .Add("gledajVideoZaDupliCoins", &UIController::gledajVideoZaDupliCoins)
                                                 .AddRoutine("izbaciPanel", &UIController::izbaciPanel)
                                                 .Add("Odgledano", &UIController::Odgledano)
                                                 .Add("restart", &UIController::restart)
                                                 .Add("lateDeactivateTutorial", &UIController::lateDeactivateTutorial);
    return table;
}
