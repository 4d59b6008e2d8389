#pragma once

// Tap and jump's game screen.
class UIController {
public:
    // Tap and jump's coins (kept with "CircleCoinsTap").
    static inline int CoinsNumber = 0;
};
