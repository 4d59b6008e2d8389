#pragma once
#include "rooms/taps/DoorTap.h"

// The living room's tap trigger into the toilet room.
class gotowc : public DoorTap {
protected:
    void Enter() override;
};
