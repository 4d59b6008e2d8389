#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Item.h"

// One record of the catalogue's level table. The record at position k of the table is
// the step from level k to level k + 1: the experience it needs, the coins it pays and
// the wardrobe items shown on its level-up panel (those unlocking at level Id).
class Level {
public:
    std::int32_t Id = 0;
    std::int32_t Xp = 0;
    std::int32_t Coins = 0;
    std::vector<Item> Items;  // fresh records holding only identifier and title

    Level(std::int32_t id, std::int32_t xp, std::int32_t coins);

    void AddItem(std::string id, std::string title);
};
