#pragma once
#include <cstdint>
#include <string>

#include "base/Item.h"

// A sack record shaped like a food (restore value and shelf). Kept with the other
// records; the catalogue does not build it.
class dzak1 : public Item {
public:
    std::int32_t Restors = 0;
    std::int32_t Shelf = 0;

    dzak1(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price, std::int32_t restors,
          std::int32_t shelf);
};
