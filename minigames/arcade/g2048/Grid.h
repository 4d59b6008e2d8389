#pragma once

// The 2048 board.
class Grid {
public:
    // 2048's winnings of the visit.
    static inline int NovacZarada = 0;
};
