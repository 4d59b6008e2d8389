#pragma once

// Tic-tac-toe's game controller.
class GameCont {
public:
    // Tic-tac-toe's winnings of the visit; a lost game costs a coin.
    static inline int Pare1 = 0;
};
