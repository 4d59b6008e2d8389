#pragma once
#include "engine/core/Behaviour.h"

// The frame rate, counted over `interval` seconds and drawn as "FPS:<n>" in white along the
// bottom of the screen.
class FpsDisplay : public engine::Behaviour {
public:
    float interval = 0.2f;
    float startTime = 0.f;
    float dt = 0.f;
    int flameCnt = 0;
    int fps = 0;

    void LateUpdate() override;
    void OnGUI() override;
};
