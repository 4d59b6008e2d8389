#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One thing of the catalogue: a wardrobe item, and the common part of foods and seed
// sacks. The catalogue hands its records out by shared pointer, so a change one reader
// makes (marking an item bought) is seen by every other reader of the same record.
class Item {
public:
    std::string ID;                // "<root>-<category>-<n>-<Name>", see ItemId
    std::string Title;             // display name
    std::int32_t Price = 0;        // coins or diamonds, as the buyer decides
    std::int32_t LevelUnlock = 0;  // the player level from which it can be had
    bool Bought = false;           // owned
    bool Selected = false;         // set on selection; nothing reads it

    Item() = default;
    Item(std::string id, std::string title);
    Item(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price, bool bought, bool selected);
};

using ItemList = std::vector<std::shared_ptr<Item>>;
