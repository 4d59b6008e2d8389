#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A desktop screenshot on G: asks for a 640 x 1136 window and writes the screen as it is
// now to "ScreenShot-<width>X<height>-<n>.png", n counted under "number".
class takeScreenShot : public engine::Behaviour {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1136;
    std::string resolution;

    void Update() override;
};
