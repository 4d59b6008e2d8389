#pragma once
#include "engine/core/Behaviour.h"

// Stretches the sprite tagged "Background" over the main camera's whole view.
//
// Log line: "no Background to fit" (no such object, sprite or camera: nothing changes).
class scene_start : public engine::Behaviour {
public:
    static constexpr const char* kBackgroundTag = "Background";

    void Start() override { FitBackground(); }
    // The fitting itself, also done by the sound toggle at its start.
    static void FitBackground();
};
