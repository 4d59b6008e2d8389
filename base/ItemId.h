#pragma once
#include <string>
#include <string_view>

// The cuts of an item identifier, "<root>-<category>-<n>-<Name>" ("food-desserts-1-Cake",
// "dzak-vegetables-1-Sargarepa", "wardrobe-hat-3-Cowboy"). The category and the name may
// hold dashes themselves ("food-fast-food-6-Pizza", "food-desserts-7-Strawberry-Ice-Cream");
// the number is the first run of decimal digits.
class ItemId {
public:
    // The text up to the first digit, without the dashes at its end, from after the first
    // dash on: "fast-food" for "food-fast-food-6-Pizza". Empty when that text holds no dash.
    static std::string Category(std::string_view id);
    // The second dash-separated word: "hat" for "wardrobe-hat-3-Cowboy", the kind by which
    // the wardrobe and the level-up panel tell hats from clothes. Empty when there is none.
    static std::string Kind(std::string_view id);
    // The first dash-separated word ("food", "dzak", "wardrobe").
    static std::string Root(std::string_view id);
    // What follows the dash after the number: "Strawberry-Ice-Cream". Empty when there is none.
    static std::string Name(std::string_view id);
    // True for the full form: a root, a category, a number and a name, none of them empty.
    static bool IsWellFormed(std::string_view id);

    ItemId() = delete;
};
