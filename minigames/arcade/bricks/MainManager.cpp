/*
 * Runs the bricks round from Play to its end, with game time as the switch: Start freezes it,
 * PlayGame lets it run, and Update adds it up until the next row is due. Dead::poginuo marks the
 * run as ended; while it is set no rows come, and GoOn clears it to carry on with the same score.
 * The end messages open the panels, and a watched video arrives at Odgledano, which offers the
 * continue. Pare counts this visit's hits, while banked_ remembers how many of them the stored
 * total already holds.
 */
#include "minigames/arcade/bricks/MainManager.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/bricks/Dead.h"
#include "minigames/arcade/hub/GameOverPattern.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kVideoPosition = "NastaviBricks";
constexpr const char* kRewardEvent = "Nastavi_Bricks";
constexpr const char* kInterstitial = "GameOverX4Bricks";
constexpr const char* kLogNoVideo = "nemavideo";
constexpr const char* kLogNoBall = "GoOn without a ball";
constexpr int kEndsPerInterstitial = 3;
constexpr int kRowTemplates = 4;
// Where a continue puts the ball and the paddle, in their parent.
constexpr engine::Vector3 kBallRestart{0, -0.8f, -0.367f};
constexpr engine::Vector3 kPaddleRestart{0.094f, -5.48f, 0};

void Show(engine::GameObject* o, bool shown) { GameOverPattern::Show(o, shown); }
} // namespace

// Pare, banked_ and Dead::poginuo are static and outlive a scene load, so each start must reset
// them, or a new visit would open with the old score or as an ended run. Pare and banked_ are
// zeroed together because Bank adds their difference.
void MainManager::Start() {
    gameOverBrojac = 0;
    engine::Time::SetTimeScale(0.f);
    Pare = 0;
    banked_ = 0;
    PareCuvaj = PlayerPrefs::GetInt(PrefKeys::kPareBreak, 0);
    engine::Application::SetScreenOrientation(engine::Application::ScreenOrientation::Portrait);
    Dead::poginuo = false;
}

void MainManager::OnDisable() {
    // The hits of a run left in the middle reach the house too.
    if (Pare != banked_) Bank();
}

// Adds only the difference, so it can run more than once in a visit. With 40 stored and 7 hits the
// total becomes 47 and banked_ 7; at 10 hits a second call adds 3 and stores 50.
void MainManager::Bank() {
    PareCuvaj = Currency::Add(PareCuvaj, Pare - banked_);
    banked_ = Pare;
    PlayerPrefs::SetInt(PrefKeys::kPareBreak, PareCuvaj);
}

void MainManager::PlayGame() {
    engine::Time::SetTimeScale(1.f);
    Show(PlayPanel, false);
}

void MainManager::Update() {
    if (ParePolje) ParePolje->text = std::to_string(Pare);
    if (engine::Input::GetKey(engine::KeyCode::Escape)) {
        // The time scale is global, so a frozen or ended run must restore it before leaving, or
        // the next scene would start with time stopped.
        engine::Time::SetTimeScale(1.f);
        engine::SceneManager::LoadScene(SceneIndex::kReturn);
    }
    // The score text and the way out above keep working after the end of a run; only the row clock
    // stops.
    if (Dead::poginuo) return;
    Vreme += engine::Time::deltaTime();
    // Vreme grows by scaled time, so it stands still while the time scale is 0. It restarts from 0
    // instead of keeping the excess: at 5.02 s a row comes and the 0.02 s is dropped.
    if (Vreme > kRowSeconds) {
        Vreme = 0.f;
        InstantiateProtivnik();
    }
}

void MainManager::InstantiateProtivnik() {
    // The old rows must move first: the new one is not there yet, so it stays at Pozicija while
    // the others make room for it.
    PomeriPRotivnik();
    BirajProtivnika = engine::Random::Range(0, kRowTemplates);
    // A missing template skips the new row, but the rows on the field have already moved down by
    // then.
    if (BirajProtivnika >= static_cast<int>(Protivnici.size()) || !Protivnici[static_cast<std::size_t>(BirajProtivnika)]) return;
    engine::GameObject* row = engine::GameObject::Instantiate(*Protivnici[static_cast<std::size_t>(BirajProtivnika)], Protivnik);
    row->transform().SetLocalPosition(Pozicija);
    row->transform().SetLocalScale({1, 1, 1});
    row->SetActive(true);
}

// Collects the tagged rows afresh at each step, so rows added or destroyed since the last one need
// no bookkeeping. A row at world y 3 goes to 1.8, then to 0.6; x is kept and z is set to 0.
void MainManager::PomeriPRotivnik() {
    ProtivnikPomeraj.clear();
    for (engine::GameObject* row : engine::GameObject::FindGameObjectsWithTag(kRowTag)) ProtivnikPomeraj.emplace_back(row);
    for (const engine::ObjectRef& ref : ProtivnikPomeraj) {
        engine::GameObject* row = ref.get();
        if (!row) continue;
        const engine::Vector3 at = row->transform().position();
        row->transform().SetPosition({at.x, at.y - kRowStep, 0});
    }
}

void MainManager::RestartOpen() {
    // The count lives in the preferences, so it carries on across scene loads. From 0, three ends
    // store 1, 2 and 3; the fourth makes 4, which is above 3, so the interstitial is asked for and
    // 0 is stored.
    gameOverBrojac = Currency::Add(PlayerPrefs::GetInt(PrefKeys::kBrojacZaReklameBrick, 0), 1);
    if (gameOverBrojac > kEndsPerInterstitial) {
        adsKovo::ShowInterstitial(kInterstitial);
        gameOverBrojac = 0;
    }
    PlayerPrefs::SetInt(PrefKeys::kBrojacZaReklameBrick, gameOverBrojac);
    engine::Time::SetTimeScale(0.f);
    WatchToContinue();
    Show(RestartPanel, true);
}

void MainManager::WatchToContinue() {
    if (adsKovo::IMA_rewardVideo)
        Show(watchPanel, true);
    else
        engine::Log::Info(kLogNoVideo);
}

void MainManager::restartPanelOpen() { StartCoroutine(RemoveBallLater()); }

// The wait runs while the game still moves, as this end of run leaves the time scale alone. The
// ball is looked up after the wait, since it may be gone by then. Once it is destroyed, GoOn has
// nothing to put back and returns early.
engine::Routine MainManager::RemoveBallLater() {
    co_await engine::Seconds(kBallRemovalDelay);
    if (engine::GameObject* ball = lopticaGO.get()) engine::GameObject::Destroy(ball);
    Show(RestartPanel, true);
    Show(nastaviPanel, true);
}

void MainManager::ContinueGameBricks() {
    GameOverPattern::Hide({watchPanel, RestartPanel});
    adsKovo::ShowRewardVide0(kVideoPosition);
}

// Only opens the continue panel and reports the reward; the run itself resumes in GoOn.
void MainManager::Odgledano() {
    GameOverPattern::Hide({watchPanel, RestartPanel});
    Show(nastaviPanel, true);
    GameOverPattern::ReportReward(kRewardEvent);
}

void MainManager::GoOn() {
    engine::GameObject* ball = lopticaGO.get();
    // Checked before anything changes, so without a ball the panels, the time scale and the ended
    // state stay as they are.
    if (!ball) {
        engine::Log::Info(kLogNoBall);
        return;
    }
    engine::Time::SetTimeScale(1.f);
    GameOverPattern::Hide({RestartPanel, nastaviPanel});
    // Lets Update count towards the next row again. Vreme is not reset, so the wait goes on from
    // where the run ended.
    Dead::poginuo = false;
    ball->transform().SetLocalPosition(kBallRestart);
    if (klizac) klizac->transform().SetLocalPosition(kPaddleRestart);
    // Anything times 0 is the zero vector, so the ball loses the speed it had when the run ended.
    if (auto* body = ball->GetComponent<engine::Rigidbody2D>()) body->SetVelocity(body->velocity().normalized() * 0.f);
}

// Leaves the time scale alone because Start freezes it again until Play.
void MainManager::Restart1() { engine::SceneManager::LoadScene(SceneIndex::kBricks); }

void MainManager::GameOver() {
    engine::Time::SetTimeScale(1.f);
    engine::SceneManager::LoadScene(SceneIndex::kReturn);
}

const engine::MethodTable& MainManager::Methods() const {
    // Built once, on the first call, on top of the base class's table. The names are what messages
    // are matched by, such as the one the bottom line sends when a brick reaches it.
    static const engine::MethodTable table = engine::MethodTable::Of<MainManager>(Behaviour::Methods())
                                                 .Add("PlayGame", &MainManager::PlayGame)
                                                 .Add("GameOver", &MainManager::GameOver)
                                                 .Add("Restart1", &MainManager::Restart1)
                                                 .Add("ContinueGameBricks", &MainManager::ContinueGameBricks)
                                                 .Add("GoOn", &MainManager::GoOn)
                                                 .Add(kRestartOpen, &MainManager::RestartOpen)
                                                 .Add(kRestartPanelOpen, &MainManager::restartPanelOpen)
                                                 .Add("Odgledano", &MainManager::Odgledano);
    return table;
}
