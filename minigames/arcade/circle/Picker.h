#pragma once

// The colour circle's coin picker.
class Picker {
public:
    // The colour circle's coins not yet handed to the house (kept with "CircleCoins").
    static inline int CoinsNumber = 0;
};
