#pragma once
#include "engine/core/Behaviour.h"

// The kitchen's fridge: pressing it opens the supermarket, unless the pause panel is open
// or room arrangement is on.
class ClickOnFridge : public engine::Behaviour {
public:
    void OnMouseDown() override;
};
