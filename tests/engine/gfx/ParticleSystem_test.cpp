/*
 * Checks the playing state of a particle system: its clock, looping, pausing, waking, nested
 * systems and what happens when it finishes. Make builds a system with its settings in place
 * before it wakes, and the tests then step frames of 1/60 s and read the state back. The clock
 * runs on game time, so the time scale changes how many frames a duration takes.
 */
#include "engine/gfx/ParticleSystem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public testkit::EngineTest {
protected:
    // A system on a new object; it wakes (and plays on awake) as it is added.
    ParticleSystem& Make(float duration, bool loop, bool playOnAwake = true, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create("Hearts", parent);
        // Hidden while the settings are filled in, so that waking, and with it play on awake,
        // happens at the second SetActive. On a visible object the component would wake inside
        // AddComponent, before its duration, loop and playOnAwake were set.
        o->SetActive(false);
        auto& ps = o->AddComponent<ParticleSystem>();
        ps.main.duration = duration;
        ps.main.loop = loop;
        ps.main.playOnAwake = playOnAwake;
        o->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, AOneShotStopsOnceItsDurationHasPassed) {
    ParticleSystem& ps = Make(1.f, false);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.isEmitting());
    // 59 frames of 1/60 s stop just short of the 1 s duration; the next frame reaches it.
    Frames(59);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_NEAR(ps.time(), 59.f / 60.f, 1e-4f);
    Frame();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysOnAndWrapsItsTime) {
    ParticleSystem& ps = Make(0.5f, true);
    Frames(45);
    EXPECT_TRUE(ps.isPlaying());
    // 45 frames are 0.75 s, and taking off one full turn of 0.5 s leaves 0.25 s.
    EXPECT_NEAR(ps.time(), 0.25f, 1e-4f);
    // Turning emission off ends the emitting at once but not the playing.
    ps.emission.enabled = false;
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
}

TEST_F(ParticleSystemTest, PauseHoldsTimeAndPlayGoesOnFromThere) {
    ParticleSystem& ps = Make(1.f, false);
    Frames(30);
    ps.Pause();
    EXPECT_TRUE(ps.isPaused());
    // Far longer than the duration, so a clock that ran on during the pause would show up.
    Seconds(5);
    EXPECT_NEAR(ps.time(), 0.5f, 1e-4f);
    ps.Play();
    // 30 frames before the pause and 29 after it make 59; one more completes the second.
    Frames(29);
    EXPECT_TRUE(ps.isPlaying());
    Frame();
    EXPECT_TRUE(ps.isStopped());
    ps.Play();  // from the start again
    EXPECT_NEAR(ps.time(), 0.f, 1e-6f);
}

TEST_F(ParticleSystemTest, FollowsGameTime) {
    ParticleSystem& ps = Make(1.f, false);
    engine::Time::SetTimeScale(0.5f);
    // At half speed 60 frames are 0.5 s of game time, so the 1 s duration takes 120.
    Frames(60);
    EXPECT_TRUE(ps.isPlaying());
    Frames(60);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, PlaysOnAwakeOnlyWhenAskedAndStopsWhenHidden) {
    ParticleSystem& quiet = Make(1.f, true, false);
    EXPECT_TRUE(quiet.isStopped());
    ParticleSystem& loud = Make(1.f, true);
    Frames(10);
    // Hiding stops the system rather than pausing it, so showing it again starts it from 0 and not
    // from the 10 frames already played.
    loud.gameObject().SetActive(false);
    EXPECT_TRUE(loud.isStopped());
    loud.gameObject().SetActive(true);
    EXPECT_TRUE(loud.isPlaying());
    EXPECT_NEAR(loud.time(), 0.f, 1e-6f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelowUnlessToldOtherwise) {
    ParticleSystem& burst = Make(1.f, true, false);
    ParticleSystem& sparks = Make(1.f, true, false, &burst.gameObject());
    // False keeps the call to this one system; Play and Stop without an argument also reach the
    // child.
    burst.Play(false);
    EXPECT_TRUE(sparks.isStopped());
    burst.Play();
    EXPECT_TRUE(sparks.isPlaying());
    burst.Stop();
    EXPECT_TRUE(sparks.isStopped());
}

// Hears when the effect on its object has finished.
class EffectWatcher : public engine::Behaviour {
public:
    int stopped = 0;
    void OnParticleSystemStopped() { ++stopped; }
    // The finished system reports by sending a message by name, so the handler has to be listed
    // under exactly this name.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<EffectWatcher>().Add(
            "OnParticleSystemStopped", &EffectWatcher::OnParticleSystemStopped);
        return table;
    }
};

TEST_F(ParticleSystemTest, AFinishedOneShotDoesWhatItsStopActionSays) {
    ParticleSystem& hide = Make(0.5f, false);
    // The action may be set while the system already plays, because it takes effect at the end of
    // the 0.5 s.
    hide.main.stopAction = ParticleSystem::StopAction::Disable;
    ParticleSystem& remove = Make(0.5f, false);
    remove.main.stopAction = ParticleSystem::StopAction::Destroy;
    remove.gameObject().SetName("Smoke");
    ParticleSystem& tell = Make(0.5f, false);
    tell.main.stopAction = ParticleSystem::StopAction::Callback;
    auto& watcher = tell.gameObject().AddComponent<EffectWatcher>();
    Seconds(1);
    EXPECT_FALSE(hide.gameObject().activeSelf());
    // FindAny also sees hidden objects, so null here means the object is gone and not just hidden.
    EXPECT_EQ(GameObject::FindAny("Smoke"), nullptr);
    EXPECT_EQ(watcher.stopped, 1);
}

TEST_F(ParticleSystemTest, ACopyTakesTheSettingsNotThePlayingState) {
    // Play on awake is off, as otherwise the copy would start by itself on waking and could not
    // show that the playing state was left behind.
    ParticleSystem& ps = Make(2.f, false, false);
    ps.Play();
    ps.Emit(3);
    EXPECT_EQ(ps.emittedCount(), 3);
    GameObject* copy = GameObject::Instantiate(ps.gameObject());
    auto* c = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->main.duration, 2.f);
    EXPECT_TRUE(c->isStopped());
    EXPECT_EQ(c->emittedCount(), 0);
}

} // namespace
