#pragma once

// The car game's car.
class CarControl {
public:
    // The car game's coins (kept with "dodajNovac").
    static inline int dodajNovac = 0;
};
