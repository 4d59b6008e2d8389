/*
 * Pins down when the engine calls a behaviour's handlers as objects are built, shown, disabled,
 * destroyed or throw. Recorder adds one "tag.Handler" entry to EventLog for each call it gets, and
 * the tests move the engine on with Frame or Seconds and compare the log with an exact sequence.
 * The log is shared static state, so tests that care only about later events clear it once their
 * objects have settled.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "support/EngineFixture.h"

using namespace engine;
using testkit::EventLog;

namespace {

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { EventLog::Add(tag_ + ".Awake"); }
    void OnEnable() override { EventLog::Add(tag_ + ".OnEnable"); }
    void Start() override { EventLog::Add(tag_ + ".Start"); }
    void Update() override { EventLog::Add(tag_ + ".Update"); }
    void LateUpdate() override { EventLog::Add(tag_ + ".LateUpdate"); }
    void OnDisable() override { EventLog::Add(tag_ + ".OnDisable"); }
    void OnDestroy() override { EventLog::Add(tag_ + ".OnDestroy"); }
    void OnApplicationFocus(bool f) override { EventLog::Add(tag_ + ".Focus" + (f ? "1" : "0")); }

private:
    std::string tag_;
};

using Lifecycle = testkit::EngineTest;

// Awake and OnEnable wait until the lambda returns, which is why "built" comes first. They then
// run as a pair for one object before the next, while Start, Update and LateUpdate each pass over
// both objects before the following phase begins.
TEST_F(Lifecycle, BuiltObjectsWakeInCreationOrderAfterTheBuild) {
    engine().BuildDeferred([] {
        GameObject::Create("A")->AddComponent<Recorder>("a");
        GameObject::Create("B")->AddComponent<Recorder>("b");
        EventLog::Add("built");
    });
    Frame();
    EXPECT_EQ(EventLog::events(),
              (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                        "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, HiddenObjectWakesWhenFirstShown) {
    GameObject* parent = GameObject::Create("P");
    // The parent is hidden before the child exists, so adding the component must not wake it, and
    // a whole frame passes without an entry.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("c");
    Frame();
    EXPECT_TRUE(EventLog::events().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // Showing the object again repeats OnEnable but not Awake, so the count below stays at 1.
    EXPECT_EQ(EventLog::events().back(), "c.OnEnable");
    EXPECT_EQ(std::count(EventLog::events().begin(), EventLog::events().end(), "c.Awake"), 1);
}

TEST_F(Lifecycle, DisablingOneBehaviourStopsItsUpdatesOnly) {
    GameObject* o = GameObject::Create("O");
    auto& a = o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    Frame();
    EventLog::Clear();
    a.SetEnabled(false);
    Frame();
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"a.OnDisable", "b.Update", "b.LateUpdate"}));
    EXPECT_FALSE(a.isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* o = GameObject::Create("Doomed");
    GameObject::Create("Child", o)->AddComponent<Recorder>("child");
    o->AddComponent<Recorder>("o");
    Frame();
    EventLog::Clear();
    GameObject::Destroy(o);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);  // no longer found
    EXPECT_TRUE(EventLog::events().empty());         // but not torn down yet
    Frame();  // still updated in this frame, torn down at its end
    // The frame logs updates before the teardown, so just the last four entries are compared. They
    // show both OnDisable calls coming before the first OnDestroy, and the parent going before its
    // child in each round.
    const std::vector<std::string> tail(EventLog::events().end() - 4, EventLog::events().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"o.OnDisable", "child.OnDisable", "o.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(engine().behaviourCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    GameObject* o = GameObject::Create("Later");
    o->AddComponent<Recorder>("o");
    Frame();
    GameObject::Destroy(o, 0.5f);
    // 0.45 s is still short of the 0.5 s delay; the further 0.1 s makes 0.55 s and passes it.
    Seconds(0.45);
    EXPECT_NE(GameObject::Find("Later"), nullptr);
    Seconds(0.1);
    EXPECT_EQ(GameObject::Find("Later"), nullptr);
    EXPECT_EQ(EventLog::events().back(), "o.OnDestroy");
}

TEST_F(Lifecycle, FocusReachesOnlyShownEnabledBehaviours) {
    GameObject::Create("A")->AddComponent<Recorder>("a");
    GameObject* hidden = GameObject::Create("H");
    hidden->AddComponent<Recorder>("h");
    GameObject::Create("D")->AddComponent<Recorder>("d").SetEnabled(false);
    hidden->SetActive(false);
    // Drops the wake and disable entries logged during set-up, so that the focus call is the one
    // thing left to compare.
    EventLog::Clear();
    engine().SendApplicationFocus(false);
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"a.Focus0"}));
}

TEST_F(Lifecycle, ExceptionInAHandlerIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    // Created after the thrower, so its Update comes later in the same pass; finding "r.Update" in
    // the log proves the exception did not end that pass.
    GameObject::Create("R")->AddComponent<Recorder>("r");
    Frame();
    EXPECT_TRUE(Log::Contains("error in Update of T: boom"));
    EXPECT_NE(std::find(EventLog::events().begin(), EventLog::events().end(), "r.Update"), EventLog::events().end());
}

} // namespace
