/*
 * Builds a level record with an empty item list, which AddItem then extends.
 */
#include "base/Level.h"

#include <utility>

Level::Level(std::int32_t id, std::int32_t xp, std::int32_t coins) : Id(id), Xp(xp), Coins(coins) {}

void Level::AddItem(std::string id, std::string title) { Items.emplace_back(std::move(id), std::move(title)); }
