#pragma once

// A field plot that takes a seed sack.
class ClickOnNjiva {
public:
    // The table position of the sack being planted.
    static inline int KojInventar = 0;
};
