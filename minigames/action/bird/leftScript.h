#pragma once
#include "minigames/action/bird/SideWall.h"

// The side-wall trigger that turns the bird toward the left wall (it stands at the right
// one): the left wall's spikes slide out, and a candy, or on one draw in six a diamond,
// is placed near the left wall while no pickup waits.
//
// Log line: "CATCHhhhhhhhhh0" (a diamond placed).
class leftScript : public SideWall {
public:
    static constexpr int kDiamondDraw = 3;

    engine::GameObject* Diamant = nullptr;  // the diamond template
    // The last draw, 0 to 5.
    int KojBroj = 0;

protected:
    void Touched() override;
    void PlacePickup() override;
    void RetractBehind() override;
};
