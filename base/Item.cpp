/*
 * Constructs catalogue records; the two-argument form leaves price and level 0 and both flags
 * false.
 */
#include "base/Item.h"

#include <utility>

Item::Item(std::string id, std::string title) : ID(std::move(id)), Title(std::move(title)) {}

Item::Item(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price, bool bought, bool selected)
    : ID(std::move(id)), Title(std::move(title)), Price(price), LevelUnlock(levelUnlock), Bought(bought), Selected(selected) {}
