#pragma once
#include "rooms/taps/DoorTap.h"

// The living room's tap trigger into the bedroom.
class gotobedroom : public DoorTap {
protected:
    void Enter() override;
};
