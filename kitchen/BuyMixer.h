#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// An ingredient button's flying copy: a tap of an ingredient of the group being filled (or
// of any, before a group is chosen) sends a copy of the button into the mixer.
//
// Log line: "OVDEEEE" (every tap).
class BuyMixer : public engine::Behaviour {
public:
    void MrsUKofu();
    const engine::MethodTable& Methods() const override;

    engine::GameObject* MixerFood = nullptr;  // the last tapped ingredient
    engine::GameObject* _foodCopy = nullptr;
    engine::Vector3 _instantiatePosition{};
    engine::Quaternion _instantiateRotation{};

    static constexpr int kCopySortingOrder = 254;
};
