#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Item.h"

// A food: what eating it gives the fullness meter and the supermarket shelf it stands on.
class Food : public Item {
public:
    std::int32_t Restors = 0;  // fullness points when eaten
    std::int32_t Shelf = 0;    // supermarket shelf 1, 2 or 3

    Food(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price, std::int32_t restors,
         std::int32_t shelf);
};

using FoodList = std::vector<std::shared_ptr<Food>>;
