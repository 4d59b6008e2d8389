#pragma once
#include "engine/core/Behaviour.h"

// Which colour a sector of the colour circle's wheel shows (0 to 3, as the picker's
// colours), on the sector's collider.
class PickerID : public engine::Behaviour {
public:
    int ID = 1;
};
