#pragma once
#include "minigames/action/bird/Pickup.h"

// A diamond: one diamond for the house.
class DiamantScript : public Pickup {
protected:
    void Count() override;
};
