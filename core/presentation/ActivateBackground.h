#pragma once
#include "engine/core/Behaviour.h"

// A food picture that jumps when it shows fully: 0.2 s after each enabling its animator
// plays "foodJump" when its image is fully opaque, else "Food".
//
// Log line: "background <object>: no image or animator" (nothing is played).
class ActivateBackground : public engine::Behaviour {
public:
    static constexpr const char* kFoodJump = "foodJump";
    static constexpr const char* kFood = "Food";

    void OnEnable() override;
    engine::Routine Sacekaj();
    const engine::MethodTable& Methods() const override;
};
