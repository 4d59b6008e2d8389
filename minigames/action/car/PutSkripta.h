#pragma once
#include "engine/core/Behaviour.h"

// The car game's road: while a run is on, its texture scrolls down by the game time times
// `Speed`.
class PutSkripta : public engine::Behaviour {
public:
    static constexpr float kStartSpeed = 0.5f;
    // The road's scrolling speed, set back to 0.5 when the road is made.
    static inline float Speed = kStartSpeed;

    void Awake() override;
    void Update() override;
};
