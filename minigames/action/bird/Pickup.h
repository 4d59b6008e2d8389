#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// What a candy and a diamond share: they turn ("CandyR") from their creation and whenever
// shown; the bird entering one shows the sparkle, counts it, removes it and lets the side
// walls place the next pickup.
//
// Error line: "Didn't find animator!" (no animator among the pickup's children).
class Pickup : public engine::Behaviour {
public:
    static constexpr const char* kTurn = "CandyR";

    engine::Animator* animator = nullptr;
    engine::GameObject* particle = nullptr;
    bool candy = false;
    static inline float rotationUniform = 0.f;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // Tells the counter.
    virtual void Count() = 0;
};
