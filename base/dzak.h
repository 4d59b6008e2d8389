#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Item.h"

// A seed sack for the vegetable field. Restors and Time are kept as the catalogue gives
// them; the field's own timers decide how long a crop grows.
class dzak : public Item {
public:
    std::int32_t Restors = 0;
    std::int32_t Time = 0;

    dzak(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price, std::int32_t restors,
         std::int32_t time);
};

using DzakList = std::vector<std::shared_ptr<dzak>>;
