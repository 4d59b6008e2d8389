/*
 * Passes the common fields to Item, with Bought and Selected false, and keeps Restors and Shelf.
 */
#include "base/Food.h"

#include <utility>

Food::Food(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price, std::int32_t restors,
           std::int32_t shelf)
    : Item(std::move(id), std::move(title), levelUnlock, price, false, false), Restors(restors), Shelf(shelf) {}
