/*
 * Checks how scenes replace one another, using two registered scenes that each build a single
 * object. That object's behaviour writes its lifecycle calls to the shared EventLog, and the tests
 * compare the log to prove the order of teardown, unload notice and start-up. A load is only
 * requested by LoadScene; the change happens when a frame is run, so tests call Frame or Seconds
 * before looking at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using testkit::EventLog;

namespace {

struct Named : Behaviour {
    explicit Named(std::string t) : tag(std::move(t)) {}
    std::string tag;
    int ticks = 0;
    void Awake() override { EventLog::Add(tag + ".Awake"); }
    void OnDisable() override { EventLog::Add(tag + ".OnDisable"); }
    void OnDestroy() override { EventLog::Add(tag + ".OnDestroy"); }
    // Never finishes by itself; it hands control back at each wait, and ticks counts the waits
    // completed.
    Routine Tick() {
        for (;;) {
            co_await engine::Seconds(0.1);
            ++ticks;
        }
    }
};

class SceneLoad : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder runs anew on every load, so returning to a scene makes a fresh object and
        // logs another Awake.
        SceneManager::Register(0, "Boot", [] { GameObject::Create("BootThing")->AddComponent<Named>("boot"); });
        SceneManager::Register(1, "House", [] { GameObject::Create("HouseThing")->AddComponent<Named>("house"); });
    }
};

TEST_F(SceneLoad, ListenersHearOfAnUnloadedSceneAfterItsBehavioursAreGone) {
    SceneManager::LoadScene(0);
    Frame();
    // Drops the Awake from the first load, leaving just the events of the change under test.
    EventLog::Clear();
    const int id = SceneManager::AddSceneUnloaded([](const SceneInfo& gone) {
        EventLog::Add("unloaded " + gone.name + " " + std::to_string(gone.buildIndex));
    });
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_EQ(EventLog::events(),
              (std::vector<std::string>{"boot.OnDisable", "boot.OnDestroy", "unloaded Boot 0", "house.Awake"}));
    SceneManager::RemoveSceneUnloaded(id);
    EventLog::Clear();
    SceneManager::LoadScene(0);
    Frame();
    // With the listener removed, the same kind of change leaves no "unloaded" entry.
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"house.OnDisable", "house.OnDestroy", "boot.Awake"}));
}

TEST_F(SceneLoad, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");
    EventLog::Clear();
    SceneManager::LoadScene("House");
    // The old scene is still whole until the frame runs.
    EXPECT_NE(GameObject::Find("BootThing"), nullptr);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(GameObject::Find("BootThing"), nullptr);
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"boot.OnDisable", "boot.OnDestroy", "house.Awake"}));
    SceneManager::LoadScene(99);
    EXPECT_TRUE(Log::Contains("no scene with build index 99"));
}

TEST_F(SceneLoad, BackgroundLoadHoldsAtNineTenthsUntilAllowed) {
    SceneManager::LoadScene(0);
    Frame();
    auto op = SceneManager::LoadSceneAsync(1);
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(SceneManager::LoadSceneAsync(1), op);  // repeated requests collapse
    Frames(30);
    // Thirty frames are not enough to pass 0.9 while activation is held back, and the old scene
    // stays active meanwhile.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    op->SetAllowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "House");
    EXPECT_NE(GameObject::Find("HouseThing"), nullptr);
}

TEST_F(SceneLoad, PersistentObjectKeepsItsRoutinesAcrossLoads) {
    SceneManager::LoadScene(0);
    Frame();
    GameObject* ads = GameObject::Create("Ads");
    auto& n = ads->AddComponent<Named>("ads");
    // Keeps the object, and the coroutine started on it, alive when the Boot scene is torn down.
    GameObject::DontDestroyOnLoad(ads);
    n.StartCoroutine(n.Tick());
    SceneManager::LoadScene(1);
    // Waits end at about 0.1, 0.2, 0.3, 0.4 and 0.5, so five ticks; stopping at 0.55 keeps clear
    // of the sixth.
    Seconds(0.55);
    EXPECT_EQ(GameObject::Find("Ads"), ads);
    EXPECT_EQ(n.ticks, 5);
    EXPECT_EQ(std::count(EventLog::events().begin(), EventLog::events().end(), "ads.OnDestroy"), 0);
}

TEST_F(SceneLoad, TimeSinceLoadRestartsWithEachScene) {
    SceneManager::LoadScene(0);
    Seconds(1.0);
    SceneManager::LoadScene(1);
    // Lets the load take place before the half second is measured; a clock that did not restart
    // would read over 1.5.
    Frame();
    Seconds(0.5);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5, 1e-3);
}

} // namespace
