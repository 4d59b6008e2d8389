#pragma once
#include "engine/core/Behaviour.h"

// Bends the drawn world by setting the shaders' curve strength every frame.
class WorldCurver : public engine::Behaviour {
public:
    float curveStrength = 0.01f;
    static constexpr const char* kCurveStrength = "_CurveStrength";

    void OnEnable() override;
    void Update() override;

private:
    int m_CurveStrengthID = 0;
};
