#pragma once

// The donut game's controller.
class MainManager1 {
public:
    // The donut game's coins (kept with "LopticaSkace").
    static inline int CoinsPravi = 0;
};
