#pragma once
#include "pet/FoamBall.h"

// A foam ball that a tap rinses: a press on any foam ball (the ray reaching it through the
// pet in front) while the soap is not held (with
// the toilet room shown and the promotion panel hidden) starts every ball of this kind whose
// renderer and collider are on shrinking; the pet plays "kupanjac 0", and 0.2 s later the
// foam colliders of the room are switched off and the foam counter is 0.
class UnistyTrigger : public FoamBall {
public:
    float decaySpeed = 1.2f;  // scale units a second, drawn from 1.2 to 2.0 at each enabling
    bool deca = false;        // shrinking

    void OnEnable() override;
    void Update() override;
    // Back to normal: the animator on again, playing "normalno".
    void reset();
    engine::Routine UnistyKollajder();
    const engine::MethodTable& Methods() const override;

    static constexpr float kMinDecay = 1.2f, kMaxDecay = 2.f;
    static constexpr float kGoneScale = 0.05f;

private:
    void TapRinse();
    void Shrink();
};
