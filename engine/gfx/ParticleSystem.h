#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// A particle effect, as state: whether it plays, how long a cycle lasts and whether it
// emits. Particles themselves are not simulated; Emit() only counts.
//
// Playing follows game time from the moment Play() is called. A looping system plays
// until stopped; one that does not loop stops by itself once `main.duration` seconds have
// passed (checked in its update), and then does what `main.stopAction` says. With
// `main.playOnAwake` it starts playing whenever it is enabled (its object shown); it
// stops when disabled. Play, Stop and Pause also reach the particle systems below it
// unless told otherwise.
class ParticleSystem : public Behaviour {
public:
    enum class StopAction { None, Disable, Destroy, Callback };

    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        bool playOnAwake = true;
        // Callback sends "OnParticleSystemStopped" to its object.
        StopAction stopAction = StopAction::None;
        // The colour new particles start with.
        Color startColor = Color::white();
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
    };
    // Where new particles start: inside a circle of `radius` around the object.
    struct ShapeModule {
        float radius = 1.f;
    };

    ParticleSystem() = default;
    // A copy takes the settings, not the playing state.
    ParticleSystem(const ParticleSystem& o) : Behaviour(o), main(o.main), emission(o.emission), shape(o.shape) {}

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    // From the start when stopped, from where it was when paused; a playing one goes on.
    void Play(bool withChildren = true);
    // Back to the start, not playing.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing with emission on.
    bool isEmitting() const { return isPlaying() && emission.enabled; }
    // Seconds into the current cycle.
    float time() const;
    int emittedCount() const { return emitted_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class Fn>
    void ForEach(bool withChildren, Fn fn);
    double Elapsed() const;
    void Finish();

    State state_ = State::Stopped;
    double playedBefore_ = 0;  // seconds played up to the last pause
    double resumedAt_ = 0;     // game time of the last Play
    int emitted_ = 0;
};

} // namespace engine
