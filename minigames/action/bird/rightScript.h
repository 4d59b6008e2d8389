#pragma once
#include "minigames/action/bird/SideWall.h"

// The side-wall trigger that turns the bird toward the right wall (it stands at the left
// one): the right wall's spikes slide out, and a candy is placed near the right wall while
// no pickup waits.
//
// Log line: "<level>-nivo<score>" at each pattern.
class rightScript : public SideWall {
public:
    // 1 while a pickup placed by a side wall is on the field, else 0.
    static inline int brBombonica = 0;
    static inline int NoviScore = 0;

protected:
    void Touched() override;
    void PlacePickup() override;
    void RetractBehind() override;
};
