#pragma once
#include "engine/core/Behaviour.h"

// Logs the main camera's aspect each frame: "<aspect>ASPECTY".
class camera : public engine::Behaviour {
public:
    static constexpr const char* kAspectLog = "ASPECTY";
    float fWidth = 0.f;  // not used
    void Update() override;
};
