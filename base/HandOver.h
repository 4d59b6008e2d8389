#pragma once

// What a visit to a mini-game leaves for the house: the coins the mini-games' hub last
// copied from the game being played, and the bird game's diamond counter. The house's coin
// and diamond managers credit them when the house starts and empty the account; they do
// not know the mini-games. Emptying also empties every game's own counters, which only the
// hub knows: the game's start-up hands over how (SetEmptier).
class HandOver {
public:
    // The visited game's coins as last copied (the hub's Moneyyy::Money); 0 at app start.
    static inline int Money = 0;
    // The bird game's diamonds picked up (CandyScore::DijamantiBrojac).
    static inline int BirdDiamonds = 0;

    // Empties the coins: Money, and every game's counters through the emptier.
    static void Empty() {
        Money = 0;
        if (emptier_) emptier_();
    }
    static void SetEmptier(void (*emptier)()) { emptier_ = emptier; }

private:
    static inline void (*emptier_)() = nullptr;
};
