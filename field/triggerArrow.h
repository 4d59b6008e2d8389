#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The wheel's pointer: it flicks ("strelicaAnim") as each segment passes, from the first spin
// after it was enabled.
class triggerArrow : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Animator* strelicaAnimator = nullptr;
    static inline bool noZvuk = true;

    static constexpr const char* kStrelicaAnim = "strelicaAnim";
};
