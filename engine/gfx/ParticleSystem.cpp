/*
 * Keeps the play state of an effect by reading the game clock instead of adding up frames.
 * playedBefore_ holds the seconds gathered before the last pause, and while playing, the time
 * since resumedAt_ is added to it. Play, Stop and Pause change these fields through ForEach, on
 * one system or on those below it as well. Update watches a non-looping system for its end and
 * hands over to Finish.
 */
#include "engine/gfx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr const char* kStoppedMessage = "OnParticleSystemStopped";
}

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

double ParticleSystem::Elapsed() const {
    if (state_ != State::Playing) return playedBefore_;
    return playedBefore_ + (Time::timeAsDouble() - resumedAt_);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) return;
        // A paused system keeps its seconds: paused at 2 and played again at game time 10, it
        // stands at 3 when the clock reads 11.
        if (p.state_ == State::Stopped) p.playedBefore_ = 0;
        p.resumedAt_ = Time::timeAsDouble();
        p.state_ = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.state_ = State::Stopped;
        p.playedBefore_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.state_ != State::Playing) return;
        // Has to come before the state change, since Elapsed() adds the running stretch only while
        // Playing.
        p.playedBefore_ = p.Elapsed();
        p.state_ = State::Paused;
    });
}

// The total runs on across Play and Stop; neither resets it.
void ParticleSystem::Emit(int count) { emitted_ += std::max(0, count); }

float ParticleSystem::time() const {
    const double e = Elapsed();
    // Without this a looping system of zero duration would return NaN from fmod.
    if (main.duration <= 0.f) return 0.f;
    // With a duration of 5, 12 elapsed seconds read as 2 when looping and as 5 when not.
    if (main.loop) return static_cast<float>(std::fmod(e, static_cast<double>(main.duration)));
    return static_cast<float>(std::min(e, static_cast<double>(main.duration)));
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false); }

void ParticleSystem::Update() {
    // The tolerance lets a clock that lands a rounding error short of the duration end the effect
    // now instead of one update later.
    if (state_ == State::Playing && !main.loop && Elapsed() >= main.duration - Time::kEpsilon) Finish();
}

void ParticleSystem::Finish() {
    // Stopping first means a receiver of the callback sees a stopped system and can call Play() on
    // it to start over.
    Stop(false);
    switch (main.stopAction) {
    case StopAction::None: break;
    case StopAction::Disable: gameObject().SetActive(false); break;
    case StopAction::Destroy: GameObject::Destroy(&gameObject()); break;
    case StopAction::Callback: gameObject().SendMessage(kStoppedMessage); break;
    }
}

} // namespace engine
