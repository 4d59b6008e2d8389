#pragma once
#include "engine/core/Behaviour.h"

// Sets the bird shop's candy balance to 100, when its scene starts and on Reset.
class ResetPrefs : public engine::Behaviour {
public:
    static constexpr int kBalance = 100;
    void Start() override { Reset(); }
    void Reset();
    const engine::MethodTable& Methods() const override;
};
