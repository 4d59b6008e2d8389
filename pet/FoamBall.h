#pragma once
#include "engine/core/Behaviour.h"

// What every foam ball on the pet does (the four foam behaviours): a drop that reaches it
// raises the toilet-and-cleanliness meter and shrinks it away, and the soap's first touches
// count on the foam counter.
//
// A ball counts the soap's contacts of its first 0.2 s (`OnObject` is never cleared). While
// a toilet visit is in progress the drops leave the meter alone, so that they do not cut the
// visit's rise short.
class FoamBall : public engine::Behaviour {
public:
    bool OnObject = false;  // this ball has counted its contact with the soap

    void OnTriggerEnter(engine::Collider& other) override;
    // After 0.2 s the ball's mesh renderer is switched off (a drop washed it away).
    engine::Routine Destroy();
    // After 0.2 s the ball has counted its touch.
    engine::Routine Brojac();

    static constexpr float kDropRise = 2.f;  // the meter's rise bound per drop
    static constexpr double kDelay = 0.2;

protected:
    // The by-name table of the foam behaviours, over that of `base`.
    static engine::MethodTable FoamMethods(const engine::MethodTable& base);
};
