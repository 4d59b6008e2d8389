#pragma once
#include "base/HandOver.h"

// The bird game's candy and coin counters.
class CandyScore {
public:
    // The bird game's coins (kept with "ScoreNovi").
    static inline int NoviNovac = 0;
    // Diamonds picked up; written to "DiamantMiniPticica". The house empties it as
    // HandOver::BirdDiamonds.
    static inline int& DijamantiBrojac = HandOver::BirdDiamonds;
};
