#pragma once
#include "minigames/action/bird/Pickup.h"

// A candy: one coin for the house.
class CandyScript : public Pickup {
protected:
    void Count() override;
};
