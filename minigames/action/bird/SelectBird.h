#pragma once
#include "minigames/action/bird/PressedSprite.h"

// The choose button of an owned bird's tile: that bird flies from now on, and the play
// scene opens 0.7 s later.
class SelectBird : public PressedSprite {
public:
    static constexpr float kPlayAfter = 0.7f;
    engine::Routine LoadLater();
    const engine::MethodTable& Methods() const override;

protected:
    void Click() override;
    bool SoundsOnPress() const override { return false; }
};
