#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The bath's coin reward: its animation's event sets the reward's parameter back to 0 (the
// bath sets it to 1, 2 or 3).
class Novcici : public engine::Behaviour {
public:
    engine::Animator* _anim = nullptr;
    void AnimatorNaNulu();
    const engine::MethodTable& Methods() const override;
    static constexpr const char* kMoze = "Moze";
};
