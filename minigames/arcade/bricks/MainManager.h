#pragma once

// The bricks game's controller.
class MainManager {
public:
    // The bricks game's coins (kept with "pareBreak").
    static inline int PareCuvaj = 0;
};
