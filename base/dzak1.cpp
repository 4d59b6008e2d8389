/*
 * Builds a sack record with a shelf number; both Item flags are passed as false.
 */
#include "base/dzak1.h"

#include <utility>

dzak1::dzak1(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price, std::int32_t restors,
             std::int32_t shelf)
    : Item(std::move(id), std::move(title), levelUnlock, price, false, false), Restors(restors), Shelf(shelf) {}
