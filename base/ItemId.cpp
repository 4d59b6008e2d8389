/*
 * Cuts item identifiers apart by their dashes and first run of digits. Category, Name and
 * IsWellFormed start from the first digit, while Kind and Root look at dashes alone. The cutters
 * return an empty text when a part is absent, except Root, which gives the whole text if there is
 * no dash.
 */
#include "base/ItemId.h"

#include <cstddef>

namespace {

constexpr char kDash = '-';

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t firstDigit(std::string_view id) {
    for (std::size_t i = 0; i < id.size(); ++i)
        if (isDigit(id[i])) return i;
    return std::string_view::npos;
}

// The identifier before its number, with the dashes at its end dropped.
std::string_view beforeNumber(std::string_view id) {
    // Without a digit firstDigit gives npos, and substr then takes the whole identifier.
    std::string_view head = id.substr(0, firstDigit(id));
    while (!head.empty() && head.back() == kDash) head.remove_suffix(1);
    return head;
}

} // namespace

std::string ItemId::Category(std::string_view id) {
    const std::string_view head = beforeNumber(id);
    const std::size_t dash = head.find(kDash);
    if (dash == std::string_view::npos) return {};
    return std::string(head.substr(dash + 1));
}

std::string ItemId::Kind(std::string_view id) {
    const std::size_t first = id.find(kDash);
    if (first == std::string_view::npos) return {};
    const std::string_view rest = id.substr(first + 1);
    return std::string(rest.substr(0, rest.find(kDash)));
}

std::string ItemId::Root(std::string_view id) { return std::string(id.substr(0, id.find(kDash))); }

std::string ItemId::Name(std::string_view id) {
    std::size_t i = firstDigit(id);
    if (i == std::string_view::npos) return {};
    while (i < id.size() && isDigit(id[i])) ++i;
    if (i >= id.size() || id[i] != kDash) return {};
    return std::string(id.substr(i + 1));
}

bool ItemId::IsWellFormed(std::string_view id) {
    const std::size_t digit = firstDigit(id);
    // The test for 0 keeps digit - 1 from going below the start.
    if (digit == std::string_view::npos || digit == 0 || id[digit - 1] != kDash) return false;
    // Exactly one dash between the category and the number.
    if (digit >= 2 && id[digit - 2] == kDash) return false;
    // For "food-fast-food-6-Pizza" the digit is at 15, so head is "food-fast-food" with its first
    // dash at 4.
    const std::string_view head = id.substr(0, digit - 1);
    const std::size_t dash = head.find(kDash);
    if (dash == 0 || dash == std::string_view::npos || dash + 1 >= head.size()) return false;
    return !Name(id).empty();
}
