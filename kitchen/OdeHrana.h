#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// An object that moves to the scene's point "PozicijaHranaOde" at `speed` units a second.
class OdeHrana : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    engine::Vector3 PozicijaHranaOde{};
    float speed = 10.f;

    static constexpr const char* kTarget = "PozicijaHranaOde";
};
