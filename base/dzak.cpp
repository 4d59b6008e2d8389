/*
 * Builds a seed sack on the Item base, passing false for both its flags.
 */
#include "base/dzak.h"

#include <utility>

dzak::dzak(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price, std::int32_t restors,
           std::int32_t time)
    : Item(std::move(id), std::move(title), levelUnlock, price, false, false), Restors(restors), Time(time) {}
