/*
 * Runs the donut game from the waiting screen through play to game over, spawning obstacles on a
 * timer. Its static fields are shared with the other scripts: CanPlay lets obstacles move,
 * deadDonut blocks taps, and Prepreka raises Coins and CoinsPravi at each gap. Character and
 * Destroyer report the end by message and stop time, so each way on from there has to set the time
 * scale back to 1.
 */
#include "minigames/arcade/donut/MainManager1.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "host/ads/adsKovo.h"
#include "minigames/arcade/hub/GameOverPattern.h"

using engine::PlayerPrefs;
using engine::Time;

namespace {
constexpr const char* kVideoPosition = "DupliCoinsDonut";
constexpr const char* kRewardEvent = "DoubleCoins_Donut";
constexpr const char* kInterstitial = "AdvDonut";
constexpr const char* kLogRestart = "Restart";
constexpr const char* kLogQuit = "QUIT";
constexpr const char* kLogThanks = "Ukljucen";

void Show(engine::GameObject* o, bool shown) { GameOverPattern::Show(o, shown); }
} // namespace

void MainManager1::OnEnable() {
    // The static fields outlive a scene reload, so a new run has to reset them here.
    CanPlay = false;
    // A kinematic body is not pulled by gravity, which keeps the donut hanging until PlayGame
    // makes it dynamic.
    if (Loptica) Loptica->SetBodyType(engine::RigidbodyType2D::Kinematic);
    CoinsPravi = PlayerPrefs::GetInt(PrefKeys::kLopticaSkace, 0);
    prviUlazDonut = PlayerPrefs::GetInt(PrefKeys::kPrviUlazDonut, 0) != 0;
    Show(PlayPanel, true);
    Coins = 0;
    DalJeProso = false;
    deadDonut = false;
}

void MainManager1::PlayGame() {
    CanPlay = true;
    if (Loptica) Loptica->SetBodyType(engine::RigidbodyType2D::Dynamic);
    Show(PlayPanel, false);
    deadDonut = false;
    Time::SetTimeScale(1.f);
}

void MainManager1::Update() {
    if (NovacPolje) NovacPolje->text = std::to_string(Coins);
    if (CanPlay) {
        Timer += Time::deltaTime();
        if (Timer >= kObstacleSeconds) {
            InstantiateTemplate();
            // The timer restarts from zero and drops the overshoot: with frames of 0.3 s,
            // obstacles come every 2.1 s.
            Timer = 0.f;
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackKey();
}

void MainManager1::InstantiateTemplate() {
    if (!Prepreka) return;
    engine::GameObject* obstacle = engine::GameObject::Instantiate(*Prepreka);
    obstacle->transform().SetPosition({kObstacleX, engine::Random::Range(kLowestGap, kHighestGap), 0});
    // The copy is switched on once it is in place, which lets the template itself stay inactive.
    obstacle->SetActive(true);
}

// Handles one panel for each press. The video offer leads to the confirmation, which ignores the
// key, and only with no panel of these open does the key leave the game.
void MainManager1::BackKey() {
    if (GameOverPattern::Shown(GameOverPanel)) {
        Show(GameOverPanel, false);
        ZoviReklamu();
        Restart();
        engine::Log::Info(kLogRestart);
    } else if (GameOverPattern::Shown(ThanksForWatching)) {
        Show(ThanksForWatching, false);
        Restart();
    } else if (GameOverPattern::Shown(WatchVideo)) {
        Show(WatchVideo, false);
        Show(AreYouSure, true);
    } else if (!GameOverPattern::Shown(AreYouSure)) {
        Time::SetTimeScale(1.f);
        engine::SceneManager::LoadScene(SceneIndex::kReturn);
        engine::Log::Info(kLogQuit);
    }
}

void MainManager1::GameOver() {
    // The video offer replaces the game-over panel only when there are coins to double.
    Show(adsKovo::IMA_rewardVideo && Coins > 0 ? WatchVideo : GameOverPanel, true);
    CanPlay = false;
    prviUlazDonut = false;
    PlayerPrefs::SetInt(PrefKeys::kPrviUlazDonut, 0);
    PlayerPrefs::Save();
    deadDonut = true;
}

void MainManager1::ZoviReklamu() { adsKovo::ShowInterstitial(kInterstitial); }

void MainManager1::gledajVideoZaDupliCoins() {
    GameOverPattern::Hide({WatchVideo, AreYouSure, GameOverPanel});
    adsKovo::ShowRewardVide0(kVideoPosition);
    // The crash stopped time; it runs again before the coroutine begins its wait.
    Time::SetTimeScale(1.f);
    StartCoroutine("izbaciPanel");
}

engine::Routine MainManager1::izbaciPanel() {
    co_await engine::Seconds(GameOverPattern::kThanksDelay);
    Show(ThanksForWatching, true);
    engine::Log::Info(kLogThanks);
}

// CoinsPravi already holds the run's coins, because Prepreka adds each as it is earned. Starting
// from 40, a run of 5 has made it 45, and the video makes it 50.
void MainManager1::Odgledano() {
    Time::SetTimeScale(1.f);
    CoinsPravi = Currency::Add(CoinsPravi, Coins);
    PlayerPrefs::SetInt(PrefKeys::kLopticaSkace, CoinsPravi);
    GameOverPattern::Hide({WatchVideo, AreYouSure, GameOverPanel});
    Show(ThanksForWatching, true);
    GameOverPattern::ReportReward(kRewardEvent);
}

// Reloads the scene for a fresh run. The time scale is restored first, as it is not part of the
// scene and would stay at 0.
void MainManager1::Restart() {
    Time::SetTimeScale(1.f);
    Show(GameOverPanel, false);
    engine::SceneManager::LoadScene(SceneIndex::kDonut);
    deadDonut = false;
}

void MainManager1::Quit() {
    Time::SetTimeScale(1.f);
    engine::SceneManager::LoadScene(SceneIndex::kReturn);
}

// The entry under kGameOver receives the message that Character and Destroyer send, and
// izbaciPanel is started by its name here.
const engine::MethodTable& MainManager1::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<MainManager1>(Behaviour::Methods())
                                                 .Add("PlayGame", &MainManager1::PlayGame)
                                                 .Add("Restart", &MainManager1::Restart)
                                                 .Add("Quit", &MainManager1::Quit)
                                                 .Add("ZoviReklamu", &MainManager1::ZoviReklamu)
                                                 .Add("gledajVideoZaDupliCoins", &MainManager1::gledajVideoZaDupliCoins)
                                                 .Add(kGameOver, &MainManager1::GameOver)
                                                 .Add("Odgledano", &MainManager1::Odgledano)
                                                 .AddRoutine("izbaciPanel", &MainManager1::izbaciPanel);
    return table;
}
