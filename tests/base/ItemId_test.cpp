#include <gtest/gtest.h>

#include <string>

#include "base/ItemId.h"

namespace {

struct Cut {
    const char* id;
    const char* category;
    const char* kind;
    const char* name;
    bool wellFormed;
};

// Dashes may sit inside the category and the name; the number is the first run of digits.
const Cut kCuts[] = {
    {"food-desserts-1-Cake", "desserts", "desserts", "Cake", true},
    {"food-fast-food-6-Pizza", "fast-food", "fast", "Pizza", true},
    {"food-desserts-7-Strawberry-Ice-Cream", "desserts", "desserts", "Strawberry-Ice-Cream", true},
    {"food-mixerfood-1-Blue-BlackberryCake", "mixerfood", "mixerfood", "Blue-BlackberryCake", true},
    {"food-fruits-6-Strawberry1", "fruits", "fruits", "Strawberry1", true},
    {"dzak-vegetables-1-Sargarepa", "vegetables", "vegetables", "Sargarepa", true},
    {"Food-potions-1-Energy-Potion", "potions", "potions", "Energy-Potion", true},  // the potion packs' spelling
    {"wardrobe-hat-12-Bunny-Ears", "hat", "hat", "Bunny-Ears", true},
    {"wardrobe-odela-3-Hoodie", "odela", "odela", "Hoodie", true},
    // Broken forms: what each cut gives, and that they are told apart.
    {"food-desserts--1-Cake", "desserts", "desserts", "Cake", false},  // trailing dashes are dropped
    {"food-desserts", "desserts", "desserts", "", false},               // no number: the whole text counts
    {"food-1-Cake", "", "1", "Cake", false},                             // no category
    {"Cake", "", "", "", false},
    {"food-desserts-7", "desserts", "desserts", "", false},  // no name
    {"-desserts-1-Cake", "desserts", "desserts", "Cake", false},
    {"", "", "", "", false},
};

TEST(ItemId, CutsFollowTheIdentifierForm) {
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ItemId::Category(c.id), c.category);
        EXPECT_EQ(ItemId::Kind(c.id), c.kind);
        EXPECT_EQ(ItemId::Name(c.id), c.name);
        EXPECT_EQ(ItemId::IsWellFormed(c.id), c.wellFormed);
    }
    EXPECT_EQ(ItemId::Root("food-fast-food-6-Pizza"), "food");
    EXPECT_EQ(ItemId::Root("Cake"), "Cake");
}

} // namespace
