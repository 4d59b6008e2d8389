/*
 * Switches the screens of the game on and off through the Show methods, which the button handlers
 * and the level flow combine, and keeps the coin total in step with PlayerPrefs. Showing the play
 * screen copies control->score into CoinsNumber and works out ukupanSkor from it; game over and
 * the back key then write ukupanSkor to the store, and banked_ remembers how much of the run it
 * already holds. Code that zeroes the score for a new run has to clear banked_ as well, or the
 * next total comes out too low. Level, high score and stars are kept in gameData, which Awake
 * fills in before the other methods use it.
 */
#include "minigames/arcade/clock/UiControl.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/clock/ClockControl.h"
#include "minigames/arcade/clock/GameManagerData.h"
#include "minigames/arcade/clock/LevelControl.h"
#include "minigames/arcade/clock/LevelData.h"
#include "minigames/arcade/clock/Pont.h"
#include "minigames/arcade/clock/SoundManager1.h"
#include "minigames/arcade/hub/GameOverPattern.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kVideoPosition = "DupliCoinsClocks";
constexpr const char* kRewardEvent = "DoubleCoins_Clocks";
constexpr const char* kInterstitial = "AdvClocks";
constexpr const char* kSetStar = "setstar";
constexpr const char* kLogGameOverBack = "Iskljucen GameOver";
constexpr const char* kLogLeaving = "Backtomainmenu";

// Gives the shared helper a short name here.
void Show(engine::GameObject* o, bool shown) { GameOverPattern::Show(o, shown); }
void ShowText(engine::Text* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}
int StoredCoins() { return PlayerPrefs::GetInt(PrefKeys::kUkupnoCoinsClocks, 0); }
} // namespace

// Play begins at the unlocked level. The stored high score replaces the one in gameData only when
// its key exists, so without a stored score the value in gameData stands.
void UiControl::Awake() {
    engine::Application::SetScreenOrientation(engine::Application::ScreenOrientation::LandscapeLeft);
    if (!gameData) gameData = &GameManagerData::Shared();
    gameData->currenLevel = gameData->levelUnlock;
    const std::string key = control ? control->highScoreKey : LevelControl::kHighScoreKey;
    if (PlayerPrefs::HasKey(key)) gameData->highScore = PlayerPrefs::GetInt(key, 0);
}

// CoinsNumber is static and outlives this object, so a run left over from an earlier visit is
// cleared here.
void UiControl::OnEnable() {
    CoinsNumber = 0;
    banked_ = 0;
}

void UiControl::Start() {
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMasterVolume);
    Show(Muzika, true);
    TintFirstChild(uiData.LevelMenu);
    ukupanSkor = StoredCoins();
}

// Gives the first child's image the background's colour. Without a parent, a child, a background
// or an image on that child it does nothing, so callers need not check.
void UiControl::TintFirstChild(engine::GameObject* parent) const {
    if (!parent || parent->children().empty() || !backGround) return;
    if (auto* image = parent->children().front()->GetComponent<engine::Image>()) image->color = backGround->color;
}

// Writes the whole total, not an increment, so calling it twice in a row leaves the same value. It
// relies on ukupanSkor being up to date.
void UiControl::StoreCoins() {
    PlayerPrefs::SetInt(PrefKeys::kUkupnoCoinsClocks, ukupanSkor);
    banked_ = CoinsNumber;
}

// ukupanSkor is read back from the store, so it no longer includes coins of the run that were not
// stored.
void UiControl::EndRun() {
    if (control) control->score = 0;
    CoinsNumber = 0;
    banked_ = 0;
    ukupanSkor = StoredCoins();
}

// ---- screens --------------------------------------------------------------------------

void UiControl::ShowHome(bool shown) {
    Show(uiData.LevelMenu, shown);
    // Hiding the home screen does not switch control on again; ShowGamePlay or ShowSuvival does
    // that.
    if (shown && control) control->gameObject().SetActive(false);
}

// Hiding only switches things off: CoinsNumber and ukupanSkor keep the values from when the screen
// was last shown, and ShowGameOver uses those.
void UiControl::ShowGamePlay(bool shown) {
    ShowText(uiData.TimeGame, shown);
    ShowText(uiData.Score, shown);
    if (control) control->gameObject().SetActive(shown);
    if (!shown || !control) return;
    if (uiData.Score) uiData.Score->text = std::to_string(control->score);
    // With 100 stored and a score of 9 in a new run, the total becomes 109. Once that is stored,
    // banked_ is 9, and showing the screen again at a score of 18 gives 109 + (18 - 9) = 118.
    CoinsNumber = control->score;
    // The run's coins not yet stored, on top of what is.
    ukupanSkor = Currency::Add(StoredCoins(), Currency::Subtract(CoinsNumber, banked_));
}

void UiControl::ShowWin(bool shown) { ShowText(uiData.TimeGame, shown); }

void UiControl::ShowSuvival(bool shown) {
    ShowText(uiData.TimeGame, shown);
    ShowText(uiData.Score, shown);
    if (control) control->gameObject().SetActive(shown);
    if (!shown || !control) return;
    // The run is ended after SuvivalGame, so score and coins start at 0 whatever that call leaves
    // in them. With CoinsNumber at 0, the game over that follows makes no video offer and stores
    // the total unchanged, though the score can still set a high score.
    control->SuvivalGame();
    // Survival earns nothing.
    EndRun();
}

void UiControl::ShowGameOver(bool shown) {
    // Hiding closes the game-over panel alone; the offer panels are closed by the video methods.
    if (!shown) {
        Show(uiData.Gameover, false);
        return;
    }
    // The double-coins offer takes the place of the game-over panel when the reward video flag is
    // set and the run has at least one coin.
    Show(adsKovo::IMA_rewardVideo && CoinsNumber >= 1 ? WatchVideo : uiData.Gameover, true);
    // Only a higher score is a record; an equal one takes the other branch, which tints the
    // restart button instead.
    if (control && control->score > gameData->highScore) {
        gameData->highScore = control->score;
        PlayerPrefs::SetInt(control->highScoreKey, gameData->highScore);
    } else {
        TintFirstChild(uiData.imaRestart1);
    }
    // The texts are filled after the high score is updated, so a new record already shows as the
    // best score.
    trenutniScore();
    BestOverNumber();
    CoinNumber();
    Show(Muzika, false);
    if (soungMana) soungMana->PlayAudio(gameData->gameoverClup);
    StoreCoins();
}

// The play screen goes first, which switches control off; its score and the score text are still
// read by ShowGameOver.
void UiControl::GameOver() {
    ShowGamePlay(false);
    ShowGameOver(true);
}

void UiControl::WinGame() {
    if (control) control->gameObject().SetActive(false);
    AddStarWin();
    if (addStar) addStar->SetTrigger(kSetStar);
    if (soungMana) soungMana->PlayAudio(gameData->winClip);
    if (particleWin) {
        particleWin->Stop();
        particleWin->Play();
    }
    // The levels follow one another; the last one is followed by the first.
    gameData->currenLevel += 1;
    // The level wraps to 1 when it has no file or lies past the end of timeLevel: with 20 entries
    // there, level 21 becomes 1.
    if (!engine::Resources::Exists(LevelData::FileOf(gameData->currenLevel)) ||
        gameData->currenLevel > static_cast<int>(gameData->timeLevel.size()))
        gameData->currenLevel = 1;
    // The method is looked up by name, so the string has to match its entry in Methods().
    Invoke("LoadGamePlay", kNextLevelDelay);
}

// ---- level flow -----------------------------------------------------------------------

void UiControl::LoadGamePlay() {
    // The screen comes before the level: it switches control on and takes the score as it stands
    // before LoadScene runs.
    ShowGamePlay(true);
    if (control) control->LoadScene();
}

// Begins at level 1, whatever level Awake chose. The hiding calls come first because they switch
// off texts that LoadGamePlay switches on again.
void UiControl::ButtonLevel() {
    Show(Muzika, true);
    ShowHome(false);
    ShowGamePlay(false);
    ShowWin(false);
    ShowGameOver(false);
    gameData->currenLevel = 1;
    LoadGamePlay();
}

void UiControl::NextButton() {
    // ShowWin and ShowGamePlay share the time text, so the win screen has to be hidden before the
    // play screen is shown.
    ShowWin(false);
    ShowGamePlay(true);
    if (control) control->LoadScene();
    if (particleWin) particleWin->Stop();
}

// Changes screens and loads no level; ResetButton and ResetStarButton follow it with their own
// load.
void UiControl::ReStartGame() {
    Show(Muzika, true);
    ShowGameOver(false);
    ShowGamePlay(true);
    if (particleWin) particleWin->Stop();
}

// Starts a new run from level 1. The score and banked_ are zeroed before ReStartGame, because
// ShowGamePlay computes from them: a banked_ of 9 left beside a score of 0 would take 9 off the
// total.
void UiControl::ResetButton() {
    CoinsNumber = 0;
    banked_ = 0;
    Show(Muzika, true);
    if (control) {
        control->score = 0;
        control->Level = 1;
        // The starting price of a restart paid in stars, which ResetStarButton doubles at each
        // use.
        control->restartStar = 5;
    }
    gameData->currenLevel = 1;
    ReStartGame();
    if (control) control->LoadScene();
}

// Replays the level for stars. Starting from 12 stars and a price of 5, the first use leaves 7
// stars and a price of 10, the second leaves -3 and a price of 20.
void UiControl::ResetStarButton() {
    if (!control) return;
    // No check: the stars may go below zero.
    gameData->star = Currency::Subtract(gameData->star, control->restartStar);
    control->restartStar = Currency::Add(control->restartStar, control->restartStar);
    ReStartGame();
    control->RestartScene();
}

// Continues the interrupted level in place: nothing is loaded, the score stays, and the current
// clock and the time coroutine are started again. The coins are not worked out anew, so another
// game over writes the same ukupanSkor.
void UiControl::RestartSave() {
    ShowGameOver(false);
    ShowText(uiData.Score, true);
    ShowText(uiData.TimeGame, true);
    if (!control) return;
    control->gameObject().SetActive(true);
    if (control->point && control->point->currenClock) control->point->currenClock->gameObject().SetActive(true);
    control->StartCoroutine("UpdateTime");
}

// ShowSuvival(false) switches off the time text, the score text and control, which covers the
// level screens too. EndRun zeroes the score, so the next game begins at 0.
void UiControl::LoaHome() {
    ShowGameOver(false);
    ShowSuvival(false);
    ShowHome(true);
    TintFirstChild(uiData.LevelMenu);
    EndRun();
}

void UiControl::BacokToMeni() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

// ---- double coins and adverts ---------------------------------------------------------

void UiControl::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

void UiControl::gledajVideoZaDupliCoins() {
    GameOverPattern::Hide({WatchVideo, AreYouSure});
    ShowGameOver(false);
    adsKovo::ShowRewardVide0(kVideoPosition);
    StartCoroutine("izbaciPanel");
}

engine::Routine UiControl::izbaciPanel() { return GameOverPattern::ThanksLater(ThanksForWatching); }

// Adds the run's coins a second time, since ShowGameOver has stored them once: a stored 109 with 9
// coins in the run becomes 118. banked_ stays at 9, so a continued run adds only what it earns
// beyond that.
void UiControl::Odgledano() {
    engine::Time::SetTimeScale(1.f);
    // The run's coins once more, kept in the total so the next store does not undo them.
    ukupanSkor = Currency::Add(ukupanSkor, CoinsNumber);
    PlayerPrefs::SetInt(PrefKeys::kUkupnoCoinsClocks, ukupanSkor);
    GameOverPattern::Hide({WatchVideo, AreYouSure});
    ShowGameOver(false);
    Show(ThanksForWatching, true);
    GameOverPattern::ReportReward(kRewardEvent);
}

// ---- texts ----------------------------------------------------------------------------

void UiControl::trenutniScore() {
    // Takes the text of the play screen rather than control->score, so the panel repeats what the
    // player last saw.
    if (uiData.ScoreOver) uiData.ScoreOver->text = GameOverPattern::Label(GameOverPattern::kScoreText, uiData.Score ? uiData.Score->text : "");
}

void UiControl::BestOverNumber() {
    if (uiData.BestOver) uiData.BestOver->text = GameOverPattern::Label(GameOverPattern::kBestScoreText, gameData->highScore);
}

void UiControl::CoinNumber() {
    if (CoinsText) CoinsText->text = GameOverPattern::Label(GameOverPattern::kCoinsText, CoinsNumber);
}

void UiControl::AddStarWin() {
    if (!addStar || !control) return;
    if (auto* text = addStar->gameObject().GetComponentInChildren<engine::Text>()) text->text = "+" + std::to_string(control->star);
}

// ---- the back key ---------------------------------------------------------------------

void UiControl::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The panels are tested in order and one is handled for each press. While the video offer or
    // its confirmation is open, the key leaves the screens alone.
    if (GameOverPattern::Shown(uiData.Gameover)) {
        ResetButton();
        ZoviReklamu();
        engine::Log::Info(kLogGameOverBack);
    } else if (GameOverPattern::Shown(ThanksForWatching)) {
        Show(ThanksForWatching, false);
        ResetButton();
    } else if (!GameOverPattern::Shown(WatchVideo) && !GameOverPattern::Shown(AreYouSure)) {
        engine::SceneManager::LoadScene(SceneIndex::kReturn);
        engine::Log::Info(kLogLeaving);
    }
    // Runs after each branch, so leaving the game also stores the run's coins. After ResetButton
    // the total has been worked out again for a score of 0.
    StoreCoins();
}

// Built once, on first use, on top of Behaviour's own table. LoadGamePlay and izbaciPanel are
// started by these names in the code above.
const engine::MethodTable& UiControl::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<UiControl>(Behaviour::Methods())
                                                 .Add("ShowHome", &UiControl::ShowHome)
                                                 .Add("ShowGamePlay", &UiControl::ShowGamePlay)
                                                 .Add("ShowWin", &UiControl::ShowWin)
                                                 .Add("ShowSuvival", &UiControl::ShowSuvival)
                                                 .Add("ShowGameOver", &UiControl::ShowGameOver)
                                                 .Add("LoadGamePlay", &UiControl::LoadGamePlay)
                                                 .Add("ButtonLevel", &UiControl::ButtonLevel)
                                                 .Add("NextButton", &UiControl::NextButton)
                                                 .Add("ReStartGame", &UiControl::ReStartGame)
                                                 .Add("ResetButton", &UiControl::ResetButton)
                                                 .Add("ResetStarButton", &UiControl::ResetStarButton)
                                                 .Add("RestartSave", &UiControl::RestartSave)
                                                 .Add("LoaHome", &UiControl::LoaHome)
                                                 .Add("BacokToMeni", &UiControl::BacokToMeni)
                                                 .Add("ZoviReklamu", &UiControl::ZoviReklamu)
                                                 .Add("gledajVideoZaDupliCoins", &UiControl::gledajVideoZaDupliCoins)
                                                 .AddRoutine("izbaciPanel", &UiControl::izbaciPanel)
                                                 .Add("Odgledano", &UiControl::Odgledano);
    return table;
}
