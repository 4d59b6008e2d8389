#pragma once
#include "engine/core/Behaviour.h"

// A button that breathes: its scale swings to 1.06 and back, half a second each way, for
// as long as it lives.
class PlayButtonTween : public engine::Behaviour {
public:
    static constexpr float kScale = 1.06f;
    static constexpr float kHalfSwing = 0.5f;
    void Start() override;
};
