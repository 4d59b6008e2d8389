#pragma once

// The bow-and-arrow game's bow.
class rotateArrow {
public:
    // The bow game's coins (kept with "CircleCoins").
    static inline int CoinsNumber = 0;
};
