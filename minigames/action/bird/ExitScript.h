#pragma once
#include "minigames/action/bird/PressedSprite.h"

// A button of the menu's exit prompt: yes leaves for the house through the return scene;
// no closes the prompt. Either lets the back key open a prompt again.
class ExitScript : public PressedSprite {
public:
    // False on the yes button, true on the no button.
    bool BoolNo = false;

protected:
    void Click() override;
};
