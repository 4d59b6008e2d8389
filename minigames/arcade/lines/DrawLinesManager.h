#pragma once

// The colour-lines game's controller.
class DrawLinesManager {
public:
    // Colour lines' coins (kept with "DrawPare").
    static inline int PareCuvaj = 0;
};
