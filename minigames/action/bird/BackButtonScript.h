#pragma once
#include "minigames/action/bird/PressedSprite.h"

// A button back to the bird game's menu.
class BackButtonScript : public PressedSprite {
protected:
    void Click() override;
};
