// The English file the game ships: it reads without a problem and has a text for every key
// the game asks for.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "host/l10n/TextManager.h"
#include "support/EngineFixture.h"

namespace {

// Every key the game looks up by itself: the mini-games' words, the supermarket's shelf
// titles (one per catalogue food category), the wardrobe kinds, the ten store packs and
// the colouring book's lock label.
const char* const kKeysAskedFor[] = {
    "SCORE", "BEST SCORE", "COINS", "DRAW", "WINS", "YOU SHOT ALL THE ARROWS AND SCORED", "POINTS", "ARROWS",
    "FRUITS", "VEGETABLES", "POTIONS", "DESSERTS", "DRINKS", "FAST FOOD", "MEALS", "MIXERFOOD",
    "HATS", "GLASSES", "EYES", "FUR", "CLOTHES", "MASKA",
    "4500 COINS", "12000 COINS", "26000 COINS", "55000 COINS", "150000 COINS",
    "50 DIAMONDS", "300 DIAMONDS", "650 DIAMONDS", "1500 DIAMONDS", "4500 DIAMONDS",
    "FREE",
};

// The supermarket's title key of a catalogue category: the first two dash-separated words
// in capitals, joined by a space ("fast-food" -> "FAST FOOD").
std::string ShelfTitleKey(const std::string& category) {
    std::string key;
    int words = 0;
    for (char c : category) {
        if (c == '-') {
            if (++words == 2) break;
            key += ' ';
        } else {
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

class ShippedEnglish : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        TextManager::textTable.reset();
    }
    static void ExpectText(const std::string& key) {
        const std::string text = TextManager::GetText(key);
        EXPECT_NE(text, key) << "no English text for " << key;
        EXPECT_FALSE(text.empty());
    }
};

TEST_F(ShippedEnglish, ReadsWithoutASkippedLine) {
    EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{});
    EXPECT_GE(TextManager::textTable->size(), std::size(kKeysAskedFor));
}

TEST_F(ShippedEnglish, EveryKeyTheGameAsksForHasAText) {
    for (const char* key : kKeysAskedFor) ExpectText(key);
    EXPECT_EQ(TextManager::GetText("YOU SHOT ALL THE ARROWS AND SCORED") + " 12 " + TextManager::GetText("POINTS"),
              "You shot all the arrows and scored 12 points");
}

TEST_F(ShippedEnglish, EveryCatalogueCategoryHasItsShelfAndWardrobeTitles) {
    auto catalogue = engine::Resources::ReadJson("Items.json");
    ASSERT_TRUE(catalogue.has_value());
    for (const auto& [category, foods] : (*catalogue)["food"].items()) ExpectText(ShelfTitleKey(category));
    for (const auto& [kind, items] : (*catalogue)["wardrobe"].items()) ExpectText(ShelfTitleKey(kind));
    EXPECT_EQ(ShelfTitleKey("fast-food"), "FAST FOOD");
    EXPECT_EQ(ShelfTitleKey("one-two-three"), "ONE TWO");
}

} // namespace
