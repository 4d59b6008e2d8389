/*
 * Drives the car mini-game from its start panel through traffic, pickups, crashes, the video offer
 * and the ways out. Random draws are replaced by a scripted queue, so a test decides the car's
 * lane, the object's lane and its template, and can check the ranges asked for. Play() fills that
 * queue and starts the run; frames then move the objects until a condition holds. Much of the
 * state is static in CarControl and PutSkripta, so it can be read without an object, and the
 * stored totals are read from the preferences.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "host/ads/adsKovo.h"
#include "minigames/action/car/CarControl.h"
#include "minigames/action/car/Kretnja.h"
#include "minigames/action/car/PutSkripta.h"
#include "minigames/action/car/dodaj.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;

namespace {

constexpr int kCarGame = 6;
constexpr int kReturn = 7;

// The draws the controller makes, scripted: each call takes the next one (the lowest
// value once they run out) and records the range it asked for.
std::deque<int> scripted;
std::vector<std::pair<int, int>> asked;
int Scripted(int min, int max) {
    // The range is recorded before the queue is looked at, so draws beyond the script are in the
    // list too.
    asked.emplace_back(min, max);
    // With the script used up, each draw gives its lowest value. In the controller's draws that
    // means lane 0 and template 0, which later tests rely on.
    if (scripted.empty()) return min;
    const int v = scripted.front();
    scripted.pop_front();
    return v;
}

class CarGame : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        MakeBootObjects();
        // Both lists are global and outlive a test, so leftovers would shift the next test's
        // draws.
        scripted.clear();
        asked.clear();
        Open(kCarGame);
    }
    // Starts a run with the car in lane `car` and the first object, template `first`, in
    // lane `lane`.
    void Play(int car, int lane, int first) {
        // The replacement and the queue must be in place before the click, because starting the
        // run already draws three numbers in this order: car lane, object lane, template.
        CarControl::Draw = &Scripted;
        scripted = {car, lane, first};
        ASSERT_TRUE(Click("StartPlay"));
        Frame();
    }
    static std::vector<GameObject*> OnRoad() {
        // Collected tag by tag, enemies first, then coins, then diamonds, so the order says
        // nothing about which object came first. Inactive objects are left out.
        std::vector<GameObject*> out;
        for (const char* tag : {CarControl::kEnemyTag, CarControl::kCoinTag, CarControl::kDiamondTag})
            for (GameObject* o : GameObject::FindGameObjectsWithTag(tag))
                if (o->activeInHierarchy()) out.push_back(o);
        return out;
    }
    CarControl& game() { return Component<CarControl>("MainManager"); }
    dodaj& car() { return Component<dodaj>("car"); }
    GameObject& carObject() { return Object("car"); }
    // Runs frames until `done`, at most `seconds` of game time.
    template <class Done>
    bool Until(Done done, double seconds = 20) {
        // Counts 60 frames to a second, so the default of 20 allows 1200 frames. The condition is
        // called once more after the loop.
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frame();
        return done();
    }
    // The car meets a "+1" line.
    void MeetPlus() {
        // The line is made once for a test and kept switched off, so the scene cannot trigger it
        // by itself: a "+1" is counted just when its collider is handed to the car here.
        if (!plus) {
            plus = GameObject::Create("PlusLine");
            plus->SetTag(CarControl::kPlusTag);
            plus->AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
            plus->SetActive(false);
        }
        car().OnTriggerEnter2D(*plus->GetComponent<engine::BoxCollider2D>());
    }
    GameObject* plus = nullptr;
    float EnginePitch() { return Object("audio").GetComponent<engine::AudioSource>()->pitch(); }
};

TEST_F(CarGame, TheRunStartsWithTheCarInItsLaneAndOneObjectFromTheFirstFourTemplates) {
    PlayerPrefs::SetInt(PrefKeys::kDodajNovac, 7);
    EXPECT_FALSE(CarControl::CanPlay);
    EXPECT_TRUE(Shown("StartPanel"));
    Play(2, 1, 3);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], std::make_pair(0, 3));  // the car's lane
    EXPECT_EQ(asked[1], std::make_pair(0, 3));  // the spawn point
    EXPECT_EQ(asked[2], std::make_pair(0, 4));  // templates 0 to 3: never the diamond
    EXPECT_TRUE(CarControl::CanPlay);
    EXPECT_EQ(CarControl::dodajNovac, 7);
    EXPECT_EQ(CarControl::SpeedPr, 3.f);
    EXPECT_FALSE(Shown("StartPanel"));
    EXPECT_TRUE(Object("Dim").GetComponent<engine::ParticleSystem>()->emission.enabled);
    // Lanes 0, 1 and 2 lie at x = -1.8, 0 and 1.8: the car drew lane 2, the object lane 1.
    EXPECT_EQ(carObject().transform().position().x, 1.8f);
    const auto road = OnRoad();
    ASSERT_EQ(road.size(), 1u);
    EXPECT_EQ(road[0]->name(), "Kamion(Clone)");
    EXPECT_EQ(road[0]->transform().position().x, 0.f);
    EXPECT_TRUE(Object("audio").GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(CarGame, TheNextObjectIsTheDiamondOnlyOnASixThenAOne) {
    struct Case {
        std::deque<int> draws;  // spawn point, then the template draws
        std::string made;
        bool diamondLine;
    };
    // A template draw of 0 to 4 picks that template directly. A 5 leads to a second draw from 0 to
    // 2, where 1 gives the diamond and another value draws again from the first five. So {0, 5, 0,
    // 3} means lane 0, a six, no diamond, then template 3, the Kamion.
    const Case cases[] = {
        {{0, 0}, "CrveniAuto", false},    {{1, 4}, "Novac2", false},       {{2, 5, 1}, "Dijamant", true},
        {{0, 5, 0, 3}, "Kamion", false}, {{1, 5, 2, 0}, "CrveniAuto", false},
    };
    Play(0, 0, 0);
    for (const Case& c : cases) {
        // The road is emptied first, so that the one object found after Create() is the one it
        // made.
        for (GameObject* o : OnRoad()) GameObject::Destroy(o);
        Frame();
        engine::Log::Clear();
        scripted = c.draws;
        asked.clear();
        game().Create();
        const auto road = OnRoad();
        ASSERT_EQ(road.size(), 1u);
        EXPECT_EQ(road[0]->name(), c.made + "(Clone)");
        // The first draw is the lane: 0 gives (0 - 1) * 1.8 = -1.8, 2 gives 1.8.
        EXPECT_EQ(road[0]->transform().position().x, (c.draws[0] - 1) * 1.8f);
        EXPECT_EQ(engine::Log::Contains("DajDijamantttttttt"), c.diamondLine) << c.made;
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[1], std::make_pair(0, 6));
        if (asked.size() > 2) {
            EXPECT_EQ(asked[2], std::make_pair(0, 3));
        }
        if (asked.size() > 3) {
            EXPECT_EQ(asked[3], std::make_pair(0, 5));  // never the diamond again
        }
    }
}

TEST_F(CarGame, LaneButtonsStopAtTheEdgesAndTheCarSlidesToItsLane) {
    // The object is template 2, a coin, so the car can change to its lane without a crash.
    Play(0, 2, 2);
    auto* turn = Object("MainManager").GetComponent<engine::AudioSource>();
    // Drops the sounds of the start, so the log counts lane changes alone.
    turn->ClearPlayLog();
    ASSERT_TRUE(Click("Levo"));
    EXPECT_EQ(game().PozMain, 0);
    EXPECT_TRUE(turn->playLog().empty());
    ASSERT_TRUE(Click("Desno"));
    ASSERT_TRUE(Click("Desno"));
    ASSERT_TRUE(Click("Desno"));
    EXPECT_EQ(game().PozMain, 2);
    // Three presses to the right from lane 0 make two changes; the third meets the edge and stays
    // silent, like the press to the left before.
    ASSERT_EQ(turn->playLog().size(), 2u);
    EXPECT_EQ(turn->playLog()[0].clip, "Skretanje");
    EXPECT_GE(turn->pitch(), 0.78f);
    EXPECT_LE(turn->pitch(), 1.35f);
    // 3.6 units at 8 a second: half a second, never past the lane.
    Frames(15);
    // Fifteen frames at 8 a second cover 2 units, from -1.8 to about 0.2. After twenty more the
    // 4.7 units possible exceed the 3.6 needed, and the car has stopped exactly on its lane.
    EXPECT_GT(carObject().transform().position().x, -1.8f);
    EXPECT_LT(carObject().transform().position().x, 1.8f);
    Frames(20);
    EXPECT_EQ(carObject().transform().position().x, 1.8f);
}

TEST_F(CarGame, PlusOnesSpeedTheTrafficAndFromThe11th21stAnd31stTheRoadAndTheEngine) {
    struct Step {
        int count;
        float road, pitch;
    };
    Play(0, 2, 2);
    int met = 0;
    // The counts stand in pairs around the steps, 10 and 11, 20 and 21, 30 and 31. The 45 shows
    // that no further step follows by then, while the traffic still gains 0.2 with each line: 3 +
    // 0.2 * 45 = 12.
    for (const Step& s : {Step{10, 0.5f, 1.f}, Step{11, 0.7f, 1.1f}, Step{20, 0.7f, 1.1f}, Step{21, 1.f, 1.4f},
                          Step{30, 1.f, 1.4f}, Step{31, 1.5f, 1.8f}, Step{45, 1.5f, 1.8f}}) {
        // met carries over from step to step, so the passes add 10, 1, 9 and so on, up to the
        // step's total. No frame runs in between, so nothing else changes the speeds.
        for (; met < s.count; ++met) MeetPlus();
        EXPECT_EQ(CarControl::plusjedan, s.count);
        EXPECT_NEAR(CarControl::SpeedPr, 3.f + 0.2f * s.count, 1e-4f) << s.count;
        EXPECT_EQ(PutSkripta::Speed, s.road) << s.count;
        EXPECT_EQ(EnginePitch(), s.pitch) << s.count;
    }
}

TEST_F(CarGame, ACrashWithoutAVideoExplodesAfterASecondAndShowsThePanelAfterThree) {
    Play(1, 1, 0);  // an enemy car straight ahead
    ASSERT_TRUE(Until([] { return CarControl::Wrecked; }));
    EXPECT_EQ(CarControl::SpeedPr, 0.f);
    EXPECT_EQ(PutSkripta::Speed, 0.f);
    EXPECT_TRUE(Shown("Eksplodiren"));
    EXPECT_FALSE(Shown("Crveno"));
    EXPECT_FALSE(Shown("Plavo"));
    EXPECT_FALSE(Component<engine::Animator>("car").enabled());
    EXPECT_EQ(Component<engine::SpriteRenderer>("car").sprite->name(), "Olupina");
    EXPECT_FALSE(Object("Dim").GetComponent<engine::ParticleSystem>()->emission.enabled);
    auto* engineSound = Object("audio").GetComponent<engine::AudioSource>();
    EXPECT_EQ(engineSound->clip()->name(), "Boom");
    EXPECT_FALSE(engineSound->loop());
    EXPECT_TRUE(engineSound->isPlaying());
    // The hit car called up its successor, which stands still.
    ASSERT_EQ(OnRoad().size(), 1u);
    // The height is kept and compared at the end, some three seconds later, to show that the
    // traffic really stands.
    const float y = OnRoad()[0]->transform().position().y;

    // The lane buttons, the car's contacts and a second game over do nothing any more.
    ASSERT_TRUE(Click("Desno"));
    EXPECT_EQ(game().PozMain, 1);
    MeetPlus();
    EXPECT_EQ(CarControl::plusjedan, 0);
    // Called again on purpose: a second game over must not start the delays anew or add a second
    // explosion.
    game().GameOver();

    // The waits stand close on both sides of the two moments: 0.95 and 1.05 seconds around the
    // explosion, 2.95 and 3.05 around the panel.
    Seconds(0.95);
    EXPECT_EQ(carObject().transform().childCount(), 3);  // the lights and the fire
    Seconds(0.1);
    ASSERT_EQ(carObject().transform().childCount(), 4);
    // Child 3 is the new one, after the three the car had before. Its name is compared by its
    // beginning, which leaves room for a suffix.
    GameObject* explosion = &carObject().transform().GetChild(3)->gameObject();
    EXPECT_EQ(explosion->name().rfind("Eksplozija", 0), 0u);
    EXPECT_TRUE(explosion->activeInHierarchy());
    Seconds(1.9);
    EXPECT_FALSE(Shown("GameOverPanel"));
    Seconds(0.1);
    EXPECT_TRUE(Shown("GameOverPanel"));
    EXPECT_FALSE(explosion->activeSelf());
    EXPECT_EQ(carObject().transform().childCount(), 4);  // one explosion only
    EXPECT_EQ(OnRoad()[0]->transform().position().y, y);
}

TEST_F(CarGame, ACrashWithAVideoFreezesTheRunAndAWatchedVideoContinuesIt) {
    OnDevice();
    adsKovo::IMA_rewardVideo = true;
    Play(1, 1, 0);
    // With a video ready the crash stops time instead of wrecking the car, so the run can go on
    // from the same point.
    ASSERT_TRUE(Until([] { return Time::timeScale() == 0.f; }));
    EXPECT_TRUE(Shown("VideoReward"));
    EXPECT_FALSE(CarControl::Wrecked);
    // Kept to compare after Continue: the offer must leave the speed as it was, whereas a final
    // crash sets it to 0.
    const float speed = CarControl::SpeedPr;
    ASSERT_EQ(OnRoad().size(), 1u);  // the successor of the hit car
    HostCalls();
    ASSERT_TRUE(Click("PrikaziVideo"));
    EXPECT_TRUE(engine::Log::Contains("GAMEOVER VIDEOOO!!!!!"));
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"ShowRewardVide0 zaGameOver"});
    EXPECT_TRUE(Shown("VideoReward"));  // the offer stays until the video is reported
    VideoWatched("zaGameOver");
    EXPECT_FALSE(Shown("VideoReward"));
    EXPECT_TRUE(Shown("ContinueVideo"));
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"callFlurry_single ContinueReward_Cars"});
    // The watched video only opens the Continue panel; time stays frozen until the player presses
    // its button.
    EXPECT_EQ(Time::timeScale(), 0.f);
    ASSERT_TRUE(Click("Continue"));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(Shown("ContinueVideo"));
    EXPECT_EQ(CarControl::SpeedPr, speed);
    // The road keeps calling up objects: the car moves aside and five more come.
    game().PozMain = 2;
    int seen = 0;
    GameObject* last = OnRoad()[0];
    ASSERT_TRUE(Until([&] {
        for (GameObject* o : OnRoad())
            if (o != last && o->transform().position().y == 6.f) {
                last = o;
                ++seen;
            }
        return seen >= 5 || CarControl::Wrecked;
    }, 60));
    EXPECT_FALSE(CarControl::Wrecked);
}

TEST_F(CarGame, PickupsPayAtOnceAndCallUpTheNextObject) {
    PlayerPrefs::SetInt(PrefKeys::kDodajNovac, 4);
    PlayerPrefs::SetInt(PrefKeys::kDiamantMini, 2);
    Play(0, 0, 2);  // a coin in the car's lane
    ASSERT_TRUE(Until([] { return CarControl::CoinBroji == 1; }));
    EXPECT_EQ(CarControl::dodajNovac, 5);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDodajNovac), 5);
    ASSERT_EQ(OnRoad().size(), 1u);
    // The successor is already there at its starting height in the very frame the coin is taken.
    EXPECT_EQ(OnRoad()[0]->transform().position().y, 6.f);
    Frame();
    EXPECT_EQ(Component<engine::Text>("Coin").text, "1");
    EXPECT_EQ(Object("car").GetComponent<engine::AudioSource>()->playLog().size(), 1u);

    // A diamond, called up next in the car's lane.
    for (GameObject* o : OnRoad()) GameObject::Destroy(o);
    Frame();
    // Lane 0, then a 5 and a 1 on the template draws, which together give the diamond.
    scripted = {0, 5, 1};
    game().Create();
    ASSERT_TRUE(Until([this] { return car().diamant == 1; }));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamantMini), 3);
    EXPECT_EQ(Component<engine::Text>("Diamanti").text, "1");
    EXPECT_EQ(OnRoad().size(), 1u);
}

TEST_F(CarGame, ObjectsPassedAreRemovedBelowTheCarAfterCallingUpOneEach) {
    Play(2, 0, 0);
    GameObject* first = OnRoad()[0];
    ASSERT_TRUE(Until([&] { return OnRoad().size() == 2; }));
    // The first called up the second at the line; it goes on to the bottom and is removed.
    engine::ObjectRef gone(first);
    ASSERT_TRUE(Until([&] { return !gone.get(); }));
    EXPECT_EQ(CarControl::plusjedan, 1);  // its "+1" passed the car
    EXPECT_LE(OnRoad().size(), 2u);
}

TEST_F(CarGame, DecliningTheOfferEndsTheRunAndALateVideoChangesNothing) {
    adsKovo::IMA_rewardVideo = true;
    Play(1, 1, 0);
    ASSERT_TRUE(Until([] { return Time::timeScale() == 0.f; }));
    ASSERT_TRUE(Click("PrikaziVideo"));
    ASSERT_TRUE(Click("CloseWatch"));
    EXPECT_FALSE(Shown("VideoReward"));
    // Closing the offer restores the time scale that the crash had set to 0, and only then counts
    // the car as wrecked.
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(CarControl::Wrecked);
    VideoWatched("zaGameOver");
    EXPECT_FALSE(Shown("ContinueVideo"));
    Seconds(3.05);
    EXPECT_TRUE(Shown("GameOverPanel"));
}

TEST_F(CarGame, TheBackKeyLeavesInEveryStateButTheGameOverPanelWhichRestartsAfterAnAdvert) {
    struct Case {
        const char* state;
        bool video;
        bool crash;
    };
    OnDevice();
    PlayerPrefs::SetInt("firstLaunch", 1);
    for (const Case& c : {Case{"waiting", false, false}, Case{"driving", false, false}, Case{"offer", true, true}}) {
        Open(kCarGame);
        adsKovo::IMA_rewardVideo = c.video;
        if (std::string(c.state) != "waiting") Play(1, 1, 0);
        if (c.crash) {
            ASSERT_TRUE(Until([] { return Time::timeScale() == 0.f; })) << c.state;
        }
        PressKey(engine::KeyCode::Escape);
        Frame();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kReturn) << c.state;
        // Leaving from the offer must set time going again, or the next scene would open frozen.
        EXPECT_EQ(Time::timeScale(), 1.f) << c.state;
        Seconds(2);  // the return scene goes on to the house
    }
    Open(kCarGame);
    adsKovo::IMA_rewardVideo = false;
    Play(1, 1, 0);
    ASSERT_TRUE(Until([] { return Shown("GameOverPanel"); }));
    HostCalls();
    PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"Derezed_Reklame AdvCars"});
    // On the game-over panel the back key reloads the game's own scene, with the static state
    // reset: not wrecked, and the road at 0.5 again after the crash's 0.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, kCarGame);
    EXPECT_TRUE(Shown("StartPanel"));
    EXPECT_FALSE(CarControl::Wrecked);
    EXPECT_EQ(PutSkripta::Speed, 0.5f);
}

TEST_F(CarGame, CoinsAndDiamondsOfEarlierRunsSurviveARestartAndTheWayOut) {
    Play(0, 0, 2);
    ASSERT_TRUE(Until([] { return CarControl::CoinBroji == 1; }));
    game().Restart();  // the game-over panel's button
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDodajNovac), 1);
    Play(0, 0, 2);
    // The run's own count starts again at 0, while the total goes on from the stored 1.
    EXPECT_EQ(CarControl::CoinBroji, 0);
    EXPECT_EQ(CarControl::dodajNovac, 1);
    ASSERT_TRUE(Until([] { return CarControl::CoinBroji == 1; }));
    EXPECT_EQ(CarControl::dodajNovac, 2);
    // The stored total is 2 at this point, so reading 3 afterwards proves the write on the way
    // out.
    CarControl::dodajNovac = 3;  // the controller stores what it holds as the scene ends
    game().Exit();
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDodajNovac), 3);
}

} // namespace
