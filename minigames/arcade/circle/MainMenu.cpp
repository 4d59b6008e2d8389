/*
 * Switches the circle game's panels and keeps the countdown text in step with the picker. Play
 * starts the game through GameManager and hides the start menu; when the game ends, ShowGameOver
 * chooses between the video offer and the plain end panel. Accepting the offer hides the panels,
 * asks for the video and starts the delayed thank-you routine, and Odgledano then stores the
 * bonus. The amounts come from the picker's static counters, so they can be read here without a
 * picker object.
 */
#include "minigames/arcade/circle/MainMenu.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/circle/GameManager.h"
#include "minigames/arcade/circle/Picker.h"
#include "minigames/arcade/hub/GameOverPattern.h"

namespace {
constexpr const char* kVideoPosition = "DupliCoinsCircle";
constexpr const char* kRewardEvent = "DoubleCoins_Circle";
constexpr const char* kInterstitial = "AdvCircle";
} // namespace

void MainMenu::Awake() {
    instance = this;
    // Looked up once here, so that CorrectPick can fire the trigger without searching; it stays
    // null when the text has no animator.
    if (countDownTxt) countDownAnim = countDownTxt->GetComponent<engine::Animator>();
}

void MainMenu::Start() {
    GameOverPattern::Show(UI);
    GameOverPattern::Hide({GameOver});
}

void MainMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainMenu::Play() {
    if (GameManager::instance) GameManager::instance->Play();
    GameOverPattern::Hide({UI});
}

// Reloads whichever scene is active. The picker's Start then reads the stored coins again and sets
// the game's own coins to 0.
void MainMenu::Restart() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex); }

void MainMenu::CloseGame() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

// Reads the countdown from GameManager, so the caller must lower it before calling. The picker
// also calls this for its first target, which puts the starting number on screen.
void MainMenu::CorrectPick(const engine::Color& color) {
    if (!countDownTxt) return;
    countDownTxt->text = std::to_string(GameManager::CountDown());
    countDownTxt->color = color;
    if (countDownAnim) countDownAnim->SetTrigger(kCorrectTrigger);
}

void MainMenu::ShowGameOver() {
    // A game without coins has nothing to double, so it gets the plain panel, as does one with no
    // video ready. The picker adds the coin of the last tap before it reports success, so that
    // coin counts here.
    GameOverPattern::Show(adsKovo::IMA_rewardVideo && Picker::trenutniSkor > 0 ? WatchVideo : GameOver);
}

void MainMenu::gledajVideoZaDupliCoins() {
    GameOverPattern::Hide({WatchVideo, AreYouSure, GameOver});
    adsKovo::ShowRewardVide0(kVideoPosition);
    // Started by name, so this string must match the AddRoutine entry in Methods.
    StartCoroutine("izbaciPanel");
}

engine::Routine MainMenu::izbaciPanel() { return GameOverPattern::ThanksLater(ThanksForWatching); }

// With 15 coins, 5 of them from this game, 20 is stored. Picker::CoinsNumber stays at 15, so a
// repeated call writes 20 again and not 25.
void MainMenu::Odgledano() {
    engine::Time::SetTimeScale(1.f);
    // The game's coins once more; the counter itself takes them when the scene next starts.
    engine::PlayerPrefs::SetInt(PrefKeys::kCircleCoins, Currency::Add(Picker::CoinsNumber, Picker::trenutniSkor));
    GameOverPattern::Hide({WatchVideo, AreYouSure, GameOver});
    GameOverPattern::Show(ThanksForWatching);
    GameOverPattern::ReportReward(kRewardEvent);
}

void MainMenu::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

const engine::MethodTable& MainMenu::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<MainMenu>(Behaviour::Methods())
                                                 .Add("Play", &MainMenu::Play)
                                                 .Add("Restart", &MainMenu::Restart)
                                                 .Add("CloseGame", &MainMenu::CloseGame)
                                                 .Add("ShowGameOver", &MainMenu::ShowGameOver)
                                                 .Add("gledajVideoZaDupliCoins", &MainMenu::gledajVideoZaDupliCoins)
                                                 .AddRoutine("izbaciPanel", &MainMenu::izbaciPanel)
                                                 .Add("Odgledano", &MainMenu::Odgledano)
                                                 .Add("ZoviReklamu", &MainMenu::ZoviReklamu);
    return table;
}
