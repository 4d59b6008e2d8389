/*
 * Runs engine routines and named invokes through a stepped frame loop and checks when they start,
 * resume and end. Walker puts some of its routines in a method table, so tests can start, stop and
 * count them by name; a routine outside the table is started by passing in the routine object.
 * Frame, Frames and Seconds move the engine forward, and the outcome is read from the event log,
 * the counters, the engine's routine list and the log. Six frames make 0.1 s, so the expected
 * counts follow from that step.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using testkit::EventLog;

namespace {

struct Walker : Behaviour {
    bool startInAwake = false;
    int ticks = 0;
    void Awake() override {
        // The flag is read here, so it has to be set before Awake runs.
        if (startInAwake) StartCoroutine("Walk");
        EventLog::Add("Awake done");
    }
    Routine Walk() {
        EventLog::Add("walk 1");
        co_await NextFrame();
        EventLog::Add("walk 2");
    }
    Routine Tick(float period) {
        // The loop has no way out, so this routine ends only from outside: by a stop, or by its
        // owner being hidden or destroyed.
        for (;;) {
            co_await Seconds(period);
            ++ticks;
        }
    }
    Routine Nested() {
        EventLog::Add("outer in");
        // The outer routine stays suspended until Inner has run to its end, so "outer out" can't
        // come before "inner done".
        co_await Inner();
        EventLog::Add("outer out");
    }
    Routine Inner() {
        co_await Seconds(0.1);
        EventLog::Add("inner done");
    }
    Routine Fails() {
        co_await NextFrame();
        // The throw comes after a wait, so the error surfaces while the engine resumes the routine
        // and not inside StartCoroutine.
        throw std::runtime_error("broken");
    }
    const MethodTable& Methods() const override {
        // Built on the first call and shared by every Walker. Nested and Inner are not in it, so
        // they can't be reached by name.
        static const MethodTable table = MethodTable::Of<Walker>()
                                             .AddRoutine("Walk", &Walker::Walk)
                                             .AddRoutine("Tick", &Walker::Tick)
                                             .AddRoutine("Fails", &Walker::Fails);
        return table;
    }
};

using Routines = testkit::EngineTest;

TEST_F(Routines, FirstSegmentRunsInsideAwake) {
    // The deferred build holds Awake back until the function has returned; otherwise startInAwake
    // would be set too late.
    engine().BuildDeferred([] { GameObject::Create("W")->AddComponent<Walker>().startInAwake = true; });
    // StartCoroutine runs the routine up to its first co_await before it returns, which puts "walk
    // 1" ahead of "Awake done".
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"walk 1", "Awake done"}));
    Frame();
    EXPECT_EQ(EventLog::events().back(), "walk 2");
}

TEST_F(Routines, StopByNameStopsEveryInstanceOnThatBehaviour) {
    GameObject* o = GameObject::Create("W");
    auto& w = o->AddComponent<Walker>();
    auto& other = GameObject::Create("X")->AddComponent<Walker>();
    w.StartCoroutine("Tick", 0.1f);
    w.StartCoroutine("Tick", 0.1f);
    other.StartCoroutine("Tick", 0.1f);
    EXPECT_EQ(w.RunningCount("Tick"), 2);
    // One stop by name ends both running copies on w, while the routine of the same name on the
    // other behaviour keeps ticking.
    w.StopCoroutine("Tick");
    EXPECT_EQ(w.RunningCount("Tick"), 0);
    Seconds(0.5);
    EXPECT_EQ(w.ticks, 0);
    EXPECT_GT(other.ticks, 0);
}

TEST_F(Routines, HidingTheOwnersObjectEndsItsRoutines) {
    GameObject* o = GameObject::Create("W");
    auto& w = o->AddComponent<Walker>();
    w.StartCoroutine("Tick", 0.1f);
    // With a period of 0.1 s, ticks fall at 0.1 and 0.2 and the next would be at 0.3, so 0.25 s
    // gives two.
    Seconds(0.25);
    const int before = w.ticks;
    EXPECT_EQ(before, 2);
    // No frame runs between hiding and showing, yet the routine is gone for good: showing the
    // object does not bring it back.
    o->SetActive(false);
    o->SetActive(true);
    Seconds(0.5);
    EXPECT_EQ(w.ticks, before);
    EXPECT_EQ(w.StartCoroutine("Tick", 0.1f) != 0, true);  // can start again once shown
    o->SetActive(false);
    EXPECT_EQ(w.StartCoroutine("Tick", 0.1f), 0u);       // not while hidden
}

TEST_F(Routines, DestroyedOwnerEndsItsRoutines) {
    GameObject* o = GameObject::Create("W");
    o->AddComponent<Walker>().StartCoroutine("Tick", 0.1f);
    EXPECT_EQ(engine().routines().size(), 1u);
    GameObject::Destroy(o);
    Frame();
    EXPECT_EQ(engine().routines().size(), 0u);
}

TEST_F(Routines, GameTimeWaitsStandStillAtTimeScaleZero) {
    auto& w = GameObject::Create("W")->AddComponent<Walker>();
    struct Real : Behaviour {
        int done = 0;
        Routine Run() {
            co_await RealSeconds(0.2);
            ++done;
        }
    };
    auto& r = GameObject::Create("R")->AddComponent<Real>();
    w.StartCoroutine("Tick", 0.1f);
    r.StartCoroutine(r.Run());
    // At scale 0 the frames still run and real time passes, so the 0.2 s real wait ends while the
    // game-time wait makes no progress.
    Time::SetTimeScale(0.f);
    Seconds(1.0);
    EXPECT_EQ(w.ticks, 0);
    EXPECT_EQ(r.done, 1);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    Time::SetTimeScale(1.f);
    // Just over one period gives exactly one tick, because the second spent at scale 0 counted
    // nothing towards the wait.
    Seconds(0.11);
    EXPECT_EQ(w.ticks, 1);
}

TEST_F(Routines, NestedRoutineRunsInsideItsCaller) {
    auto& w = GameObject::Create("W")->AddComponent<Walker>();
    // Adding the Walker has already logged "Awake done", which would spoil the exact comparisons
    // below.
    EventLog::Clear();
    w.StartCoroutine(w.Nested());
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"outer in"}));
    Seconds(0.2);
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"outer in", "inner done", "outer out"}));
    EXPECT_EQ(engine().routines().size(), 0u);
}

TEST_F(Routines, AnErrorEndsThatRoutineAloneAndIsLogged) {
    auto& w = GameObject::Create("W")->AddComponent<Walker>();
    w.StartCoroutine("Fails");
    // Over 0.2 s about four ticks are due; asking for at least three leaves room for one that
    // lands on the last frame's edge.
    w.StartCoroutine("Tick", 0.05f);
    Seconds(0.2);
    EXPECT_TRUE(Log::Contains("routine Fails on W ended with an error: broken"));
    EXPECT_EQ(w.RunningCount("Tick"), 1);
    EXPECT_GE(w.ticks, 3);
}

TEST_F(Routines, ReadyRoutinesResumeInTheOrderTheyBecameReady) {
    struct Order : Behaviour {
        // The tag is taken by value so that the routine keeps its own copy across the wait; a
        // reference to the caller's temporary would dangle.
        Routine Wait(double s, std::string tag) {
            // The qualified name picks the wait, not the fixture's Seconds that runs frames.
            co_await engine::Seconds(s);
            EventLog::Add(tag);
        }
    };
    auto& o = GameObject::Create("O")->AddComponent<Order>();
    // Started first but due last, so start order alone can't give the expected result. The two
    // 0.020 waits tie and keep their start order.
    o.StartCoroutine(o.Wait(0.030, "late"));
    o.StartCoroutine(o.Wait(0.020, "early"));
    o.StartCoroutine(o.Wait(0.020, "early too"));
    Frames(2);  // both deadlines pass within the second frame
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"early", "early too", "late"}));
}

struct Invoker : Behaviour {
    void A() { EventLog::Add("A@" + std::to_string(Time::frameCount())); }
    void B() { EventLog::Add("B@" + std::to_string(Time::frameCount())); }
    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable::Of<Invoker>().Add("A", &Invoker::A).Add("B", &Invoker::B);
        return t;
    }
};

TEST_F(Routines, InvokesRunInDueOrderAndRepeatUntilCancelled) {
    auto& inv = GameObject::Create("I")->AddComponent<Invoker>();
    inv.Invoke("B", 0.1f);
    // Asked for after B but due before it: 0.05 s is frame 3 and 0.1 s is frame 6.
    inv.Invoke("A", 0.05f);
    inv.InvokeRepeating("A", 0.2f, 0.1f);
    EXPECT_TRUE(inv.IsInvoking("B"));
    Frames(6);  // 0.1 s
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"A@3", "B@6"}));
    EXPECT_FALSE(inv.IsInvoking("B"));
    Seconds(0.25);
    EXPECT_EQ(EventLog::events().size(), 4u);  // A at 0.2 and 0.3
    inv.CancelInvoke("A");
    Seconds(0.5);
    EXPECT_EQ(EventLog::events().size(), 4u);
    // No frame runs before the check, so an unknown name is reported by Invoke itself and not when
    // it falls due.
    inv.Invoke("Nope", 0.1f);
    EXPECT_TRUE(Log::Contains("has no method Nope"));
}

TEST_F(Routines, FixedStepsFollowGameTime) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& f = GameObject::Create("F")->AddComponent<Fixed>();
    // Fifty steps in a second means 0.02 s each. At half scale the next second holds 0.5 s of game
    // time, which adds 25.
    Seconds(1.0);
    EXPECT_EQ(f.steps, 50);
    Time::SetTimeScale(0.5f);
    Seconds(1.0);
    EXPECT_EQ(f.steps, 75);
}

} // namespace
