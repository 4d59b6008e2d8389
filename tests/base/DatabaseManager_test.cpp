// The catalogue manager over small catalogues written for each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DatabaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

using nlohmann::json;

namespace {

// The title repeats the identifier, so a test can check Title without a second literal. The price
// is fixed at 10, and the mutation test searches the dumped text for exactly that number, so
// changing it here breaks that search.
json F(const char* id, int levelUnlock = 1, int shelf = 1) {
    return {{"id", id}, {"title", id}, {"levelUnlock", levelUnlock}, {"price", 10}, {"restors", 20}, {"shelf", shelf}};
}
// A sack carries a "time" where a food carries a "shelf". Its price of 7 keeps it apart from the
// foods' 10 when the dumped text is searched for a price.
json S(const char* id, int levelUnlock = 1) {
    return {{"id", id}, {"title", id}, {"levelUnlock", levelUnlock}, {"price", 7}, {"restors", 5}, {"time", 121}};
}
// Wardrobe records have neither "restors" nor "shelf". The title is separate from the identifier
// here because the level test compares both.
json W(const char* id, int levelUnlock, const char* title = "t") {
    return {{"id", id}, {"title", title}, {"levelUnlock", levelUnlock}, {"price", 100}};
}

// One or two records in every category; level 3 unlocks one item of each wardrobe kind,
// and a food and a sack that also name level 3.
json SmallCatalogue() {
    // Nested braces become a JSON object when each element is a pair starting with a string, and
    // an array otherwise. The empty drinks category has to be spelt json::array(), since bare
    // braces would give null, which is not an array. The Apple sack deliberately bears the same
    // identifier as the Apple food.
    return {
        {"food",
         {{"desserts", {F("food-desserts-1-Cake", 3, 3), F("food-desserts-7-Strawberry-Ice-Cream", 1, 2)}},
          {"drinks", json::array()},
          {"fast-food", {F("food-fast-food-6-Pizza")}},
          {"fruits", {F("food-fruits-2-Apple")}},
          {"meals", {F("food-meals-8-Sushi")}},
          {"potions", {F("food-potions-3-Max-Potion")}},
          {"vegetables", {F("food-vegetables-3-Carrots")}},
          {"mixerfood", {F("food-mixerfood-3-Gyro")}}}},
        {"dzak",
         {{"vegetables", {S("dzak-vegetables-1-Sargarepa", 3)}}, {"fruits", {S("food-fruits-2-Apple")}}}},
        {"wardrobe",
         {{"hats", {W("wardrobe-hat-1-Cap", 1), W("wardrobe-hat-2-Crown", 3, "Crown")}},
          {"glasses", {W("wardrobe-glasses-1-Round", 3, "Round")}},
          {"fur", {W("wardrobe-fur-1-Grey", 3, "Grey")}},
          {"eyes", {W("wardrobe-eyes-1-Blue", 2)}},
          {"clothes", {W("wardrobe-odela-1-Tuxedo", 3, "Tuxedo")}},
          {"maska", {W("wardrobe-maska-1-Panda", 3, "Panda")}}}},
        {"Levels", {{{"id", 1}, {"xp", 0}, {"coins", 0}}, {{"id", 2}, {"xp", 10}, {"coins", 5}},
                    {{"id", 3}, {"xp", 20}, {"coins", 7}}}},
        {"notification", {{"hungry", {{{"message", "Feed me"}}, {{"message", "Still hungry"}}}}}},
    };
}

// Gives each test its own temporary directory as the read-only data folder, so a test decides
// exactly what Items.json holds. The usual path is Loaded(), which writes the document, creates a
// manager and starts it. Tests that expect Startup to raise write the file themselves and call
// NewCatalogue() instead.
class Catalogue : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string that ends with them. If it fails, ASSERT_NE leaves SetUp at once and the data
        // folder is never redirected.
        std::string pattern = (std::filesystem::temp_directory_path() / "pethouse-catalogue-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::DataFolders::SetReadOnly(folder);
    }
    void TearDown() override {
        // The redirect is dropped before the directory is deleted, so the engine never points at a
        // folder that is gone.
        engine::DataFolders::SetReadOnly({});
        std::error_code ec;
        // The error_code overload reports a failed deletion through ec instead of throwing, so
        // cleanup trouble does not skip the base TearDown below.
        std::filesystem::remove_all(folder, ec);
        EngineTest::TearDown();
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before any Startup reads it. Opening it truncates, so a second call
    // replaces the earlier catalogue.
    void WriteText(const std::string& text) { std::ofstream(folder / "Items.json") << text; }
    void Write(const json& doc) { WriteText(doc.dump()); }
    // The file has to be written before Startup, which reads it. An exception from Startup passes
    // straight through to the test.
    DatabaseManager& Loaded(const json& doc = SmallCatalogue()) {
        Write(doc);
        DatabaseManager& db = NewCatalogue();
        db.Startup();
        return db;
    }
    // Returns a manager that has not been started. Each call makes a fresh game object, so loops
    // over many catalogues never reuse the lists of an earlier case.
    static DatabaseManager& NewCatalogue() {
        return engine::GameObject::Create("GameManagers")->AddComponent<DatabaseManager>();
    }
    // Works for foods, sacks and wardrobe items alike, since it needs only elements that point to
    // something with an ID. List order is kept, which lets the tests compare order as well as
    // content.
    template <class List>
    static std::vector<std::string> Ids(const List& list) {
        std::vector<std::string> ids;
        for (const auto& r : list) ids.push_back(r->ID);
        return ids;
    }
    std::filesystem::path folder;
};

using Strings = std::vector<std::string>;

// The expected order is the manager's own, not that of the JSON keys. nlohmann::json keeps object
// keys sorted, which would put mixerfood between meals and potions, yet it is expected last;
// likewise hats come before clothes.
TEST_F(Catalogue, StartupBuildsEveryListInReadingOrder) {
    DatabaseManager& db = Loaded();
    EXPECT_EQ(db.status(), ManagerStatus::Started);
    EXPECT_EQ(db._filePath, folder.string() + "/Items.json");
    EXPECT_FALSE(db._result.empty());

    EXPECT_EQ(Ids(db.allFoodList),
              (Strings{"food-desserts-1-Cake", "food-desserts-7-Strawberry-Ice-Cream", "food-fast-food-6-Pizza",
                       "food-fruits-2-Apple", "food-meals-8-Sushi", "food-potions-3-Max-Potion",
                       "food-vegetables-3-Carrots", "food-mixerfood-3-Gyro"}));
    EXPECT_EQ(Ids(db.allDzakList), (Strings{"dzak-vegetables-1-Sargarepa", "food-fruits-2-Apple"}));
    EXPECT_EQ(Ids(db.allItemsList),
              (Strings{"wardrobe-hat-1-Cap", "wardrobe-hat-2-Crown", "wardrobe-glasses-1-Round", "wardrobe-fur-1-Grey",
                       "wardrobe-eyes-1-Blue", "wardrobe-odela-1-Tuxedo", "wardrobe-maska-1-Panda"}));
    EXPECT_TRUE(db.drinksList.empty());  // an empty category leaves the others alone
    EXPECT_EQ(Ids(db.MixerList), Strings{"food-mixerfood-3-Gyro"});
    EXPECT_EQ(Ids(db.DzakPovrce), Strings{"dzak-vegetables-1-Sargarepa"});
    EXPECT_EQ(Ids(db.DzakVoce), Strings{"food-fruits-2-Apple"});
    // The catalogue has no spinner or sminka category and Startup still succeeds, so these lists
    // simply stay empty. A missing maska, by contrast, is expected to raise in the fault table.
    EXPECT_TRUE(db.spinnerList.empty());
    EXPECT_TRUE(db.sminkaList.empty());
    EXPECT_TRUE(db.sminka1List.empty());

    // The first dessert was built with level 3 and shelf 3, while price 10 and restore 20 come
    // from the helper's fixed values.
    const Food& cake = *db.dessertsList[0];
    EXPECT_EQ(cake.Title, "food-desserts-1-Cake");
    EXPECT_EQ(cake.LevelUnlock, 3);
    EXPECT_EQ(cake.Price, 10);
    EXPECT_EQ(cake.Restors, 20);
    EXPECT_EQ(cake.Shelf, 3);
    EXPECT_FALSE(cake.Bought);
    EXPECT_EQ(db.DzakPovrce[0]->Time, 121);
    EXPECT_EQ(db.DzakPovrce[0]->Restors, 5);
    // A good load is silent. This also shows that a sack whose identifier begins with "food" draws
    // no complaint about its form.
    EXPECT_EQ(engine::Log::Lines(), Strings{});
}

TEST_F(Catalogue, ListsAreHandedOutThemselvesAndRecordsAreShared) {
    DatabaseManager& db = Loaded();
    // Comparing addresses proves that the getters return references to the member lists and not
    // copies.
    EXPECT_EQ(&db.GetFoodList("fast-food"), &db.fastFoodList);
    EXPECT_EQ(&db.GetFoodList("mixerfood"), &db.MixerList);
    EXPECT_EQ(&db.GetDzakList("fruits"), &db.DzakVoce);
    EXPECT_EQ(&db.GetDzakList("vegetables"), &db.DzakPovrce);
    EXPECT_EQ(&db.GetItemList("wardrobe", "eyes"), &db.eyesList);
    EXPECT_EQ(&db.GetItemList("wardrobe", "clothes"), &db.clothesList);

    // A purchase marked through one reader is seen through every other.
    db.GetItemList("wardrobe", "hats")[1]->Bought = true;
    // Index 1 is the Crown in both lists, because the hats come first in the combined list.
    EXPECT_TRUE(db.allItemsList[1]->Bought);
    // Two desserts take positions 0 and 1 and drinks add nothing, so the only fast food stands at
    // position 2. Comparing the elements themselves checks that both lists point at one record.
    EXPECT_EQ(db.fastFoodList[0], db.allFoodList[2]);
    EXPECT_EQ(db.DzakVoce[0], db.allDzakList[1]);
}

// The three getters answer an unknown name differently. Foods stay silent, sacks log "NemaHrana",
// and items log only when the section is "wardrobe" but the kind is unknown; any other section
// gives an empty list without a line.
TEST_F(Catalogue, UnknownNamesGiveEmptyListsWithTheirLogLines) {
    DatabaseManager& db = Loaded();
    struct Case {
        // The lookup is stored as a function so that it runs inside the loop, after the log has
        // been cleared, and not while the table is being built.
        std::function<std::size_t()> lookup;
        Strings lines;
    };
    const Case cases[] = {
        {[&] { return db.GetFoodList("Fast-Food").size(); }, {}},  // names are case-sensitive
        {[&] { return db.GetFoodList("").size(); }, {}},
        {[&] { return db.GetDzakList("herbs").size(); }, {"NemaHrana"}},
        {[&] { return db.GetDzakList("").size(); }, {"NemaHrana"}},
        {[&] { return db.GetItemList("wardrobe", "spinner").size(); }, {"Item list does not exist!!!"}},
        {[&] { return db.GetItemList("wardrobe", "").size(); }, {"Item list does not exist!!!"}},
        {[&] { return db.GetItemList("food", "hats").size(); }, {}},
        {[&] { return db.GetItemList("", "hats").size(); }, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // Log lines pile up across cases, so without this the exact comparison below would also
        // see the lines of earlier lookups.
        engine::Log::Clear();
        EXPECT_EQ(cases[i].lookup(), 0u);
        EXPECT_EQ(engine::Log::Lines(), cases[i].lines);
    }
}

TEST_F(Catalogue, WardrobeItemsAreBoughtWhenTheirKeyIsStoredWhateverItsValue) {
    // The keys are stored before the catalogue loads, so they are already there when Startup
    // builds the records. The values 0 and "no" would both read as a refusal if the value counted;
    // only the presence of the key does.
    engine::PlayerPrefs::SetInt("wardrobe-hat-2-Crown", 0);
    engine::PlayerPrefs::SetString("wardrobe-eyes-1-Blue", "no");
    engine::PlayerPrefs::SetInt("food-desserts-1-Cake", 1);  // foods are never bought this way
    DatabaseManager& db = Loaded();
    EXPECT_FALSE(db.hatsList[0]->Bought);
    EXPECT_TRUE(db.hatsList[1]->Bought);
    EXPECT_TRUE(db.eyesList[0]->Bought);
    EXPECT_FALSE(db.dessertsList[0]->Bought);
    // A stored identifier marks an item as bought but never as selected.
    for (const auto& item : db.allItemsList) EXPECT_FALSE(item->Selected);
}

// GetLevelList joins two parts of the catalogue: the Levels table gives number, xp and coins, and
// the wardrobe lists give the items that unlock at that level. The small catalogue places one item
// at level 1, one at level 2 and five at level 3.
TEST_F(Catalogue, LevelRecordsListTheWardrobeItemsOfTheirLevelInKindOrder) {
    DatabaseManager& db = Loaded();
    const std::vector<Level> levels = db.GetLevelList();
    // Fatal on a wrong size, because the lines below index up to levels[2].
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].Id, 2);
    EXPECT_EQ(levels[1].Xp, 10);
    EXPECT_EQ(levels[1].Coins, 5);
    EXPECT_EQ(levels[0].Items.size(), 1u);  // the cap, which unlocks at level 1

    // Level 3: hats, glasses, fur, eyes, clothes, maska; the food and the sack of level 3 stay out.
    Strings ids, titles;
    // Items are held by value here, unlike the shared records of the wardrobe lists, so marking
    // one of them as bought would not reach the shop.
    for (const Item& item : levels[2].Items) {
        ids.push_back(item.ID);
        titles.push_back(item.Title);
        EXPECT_EQ(item.LevelUnlock, 0);  // a fresh record: identifier and title only
        EXPECT_EQ(item.Price, 0);
    }
    // Two hats exist but only the Crown is at level 3, and the eyes are at level 2, so the kind
    // order shows as hat, glasses, fur, clothes, maska.
    EXPECT_EQ(ids, (Strings{"wardrobe-hat-2-Crown", "wardrobe-glasses-1-Round", "wardrobe-fur-1-Grey",
                            "wardrobe-odela-1-Tuxedo", "wardrobe-maska-1-Panda"}));
    EXPECT_EQ(titles, (Strings{"Crown", "Round", "Grey", "Tuxedo", "Panda"}));

    // Each call builds a new list.
    std::vector<Level> again = db.GetLevelList();
    // Emptying one returned list must leave the next call with all five items, so callers may
    // change what they receive.
    again[2].Items.clear();
    EXPECT_EQ(db.GetLevelList()[2].Items.size(), 5u);
}

TEST_F(Catalogue, NotificationTextsComeInOrderAndMissingOnesAreEmpty) {
    json doc = SmallCatalogue();
    // Three entries cover three outcomes: a text is taken, an entry without "message" is left out,
    // and the number 2 is turned into text.
    doc["notification"]["mixed"] = {{{"message", "one"}}, {{"text", "no message"}}, {{"message", 2}}};
    DatabaseManager& db = Loaded(doc);
    EXPECT_EQ(db.GetStringValue("notification", "hungry"), (Strings{"Feed me", "Still hungry"}));

    // Three entries give two texts. The broken one leaves no empty string behind, so positions in
    // the result can differ from those in the file; the log line names the file's index, 1.
    EXPECT_EQ(db.GetStringValue("notification", "mixed"), (Strings{"one", "2"}));
    EXPECT_EQ(engine::Log::Count("notification.mixed[1]"), 1u);

    // Covers an unknown key in a known section, a key missing from a section of another shape, and
    // an unknown section. All three give an empty list and one log line naming "section.key",
    // never an exception.
    for (const auto& [section, key] : {std::pair{"notification", "sleepy"}, std::pair{"food", "x"}, std::pair{"nothing", "x"}}) {
        engine::Log::Clear();
        EXPECT_TRUE(db.GetStringValue(section, key).empty());
        // The first operand is made a std::string because two char pointers cannot be joined with
        // +.
        EXPECT_EQ(engine::Log::Count(std::string(section) + "." + key), 1u);
    }
}

// Unlike food, dzak and wardrobe, whose absence makes Startup raise, this section may be missing:
// the manager starts and the lookup finds nothing.
TEST_F(Catalogue, NotificationSectionIsOptional) {
    json doc = SmallCatalogue();
    doc.erase("notification");
    DatabaseManager& db = Loaded(doc);
    EXPECT_EQ(db.status(), ManagerStatus::Started);
    EXPECT_TRUE(db.GetStringValue("notification", "hungry").empty());
}

// The leniency goes one way only. A number in a text field becomes text, while a text in a number
// field, or a null title, is refused in the fault table.
TEST_F(Catalogue, NumbersInTextFieldsAreTakenAsTheirDecimalText) {
    json doc = SmallCatalogue();
    doc["food"]["desserts"][0]["title"] = 42;
    doc["wardrobe"]["hats"][0]["title"] = -7;
    DatabaseManager& db = Loaded(doc);
    EXPECT_EQ(db.dessertsList[0]->Title, "42");
    EXPECT_EQ(db.hatsList[0]->Title, "-7");
}

// An identifier of the wrong form is only logged and the record still loads, whereas one that is
// not a text at all makes Startup raise.
TEST_F(Catalogue, MalformedIdentifierIsKeptAndLogged) {
    json doc = SmallCatalogue();
    doc["food"]["meals"][0]["id"] = "Sushi";
    DatabaseManager& db = Loaded(doc);
    EXPECT_EQ(db.mealsList[0]->ID, "Sushi");
    EXPECT_EQ(engine::Log::Count("food.meals[0] has the identifier \"Sushi\""), 1u);
}

// --- faults --------------------------------------------------------------------------------

struct Fault {
    const char* what;
    // When this is set, the text field is ignored.
    std::function<void(json&)> change;  // applied to the small catalogue
    // An empty string and no value are different cases: the first writes an empty file and expects
    // "not valid JSON", the second leaves no file and expects "no catalogue at".
    std::optional<std::string> text;    // or the file's whole text; nothing written when both are empty
    // Only a fragment is compared, so a case can name just the path, such as
    // "food.meals[0].restors", without fixing the whole wording.
    const char* message;                // part of the raised message
};

// The small catalogue with one price nested `depth` arrays deep.
std::string DeeplyNestedPrice(int depth) {
    // A marker text is put where the price belongs and then replaced in the dumped text by the
    // brackets. With a depth of 2 the price becomes [[]].
    json doc = SmallCatalogue();
    doc["food"]["meals"][0]["price"] = "NESTED";
    std::string text = doc.dump();
    const std::string nested = std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
    // The marker is 8 characters long with its quotes, and these must go too or the brackets would
    // end up inside a text.
    text.replace(text.find("\"NESTED\""), 8, nested);
    return text;
}

// Accepted ranges are 0 to 1000000 for prices, 0 to 100 for restores and 0 to 1000 for levels.
// Numbers are checked for type first: 2147483648 is one past the 32-bit maximum and fails as a
// type, while 2000000000 fits and fails on its range. 2.0 and true are refused too. The two huge
// values expect a message that describes them, by kind or by length, instead of repeating them.
const Fault kFaults[] = {
    {"no file", nullptr, std::nullopt, "no catalogue at "},
    {"not JSON", nullptr, "{\"food\": {", "not valid JSON"},
    {"empty text", nullptr, "", "not valid JSON"},
    {"number beyond any type", nullptr, "{\"food\": 1e400}", "not valid JSON"},
    {"not an object", nullptr, "[1, 2]", "the catalogue is not a JSON object"},
    {"no sacks", [](json& d) { d.erase("dzak"); }, {}, "missing section \"dzak\""},
    {"no wardrobe", [](json& d) { d.erase("wardrobe"); }, {}, "missing section \"wardrobe\""},
    {"food not an object", [](json& d) { d["food"] = json::array(); }, {}, "section \"food\" is not an object"},
    {"category spelt otherwise", [](json& d) { d["food"]["Fast-Food"] = d["food"]["fast-food"]; d["food"].erase("fast-food"); }, {},
     "missing category \"food.fast-food\""},
    {"last category missing", [](json& d) { d["wardrobe"].erase("maska"); }, {}, "missing category \"wardrobe.maska\""},
    {"category not an array", [](json& d) { d["dzak"]["fruits"] = json::object(); }, {}, "\"dzak.fruits\" is not an array"},
    {"entry not an object", [](json& d) { d["wardrobe"]["eyes"][0] = 5; }, {}, "wardrobe.eyes[0] is not an object"},
    {"field missing", [](json& d) { d["food"]["desserts"][1].erase("shelf"); }, {}, "food.desserts[1] has no \"shelf\""},
    {"sack time missing", [](json& d) { d["dzak"]["vegetables"][0].erase("time"); }, {}, "dzak.vegetables[0] has no \"time\""},
    {"fraction", [](json& d) { d["food"]["meals"][0]["price"] = 2.5; }, {}, "food.meals[0].price is not a 32-bit whole number"},
    {"whole number with a fraction part", [](json& d) { d["food"]["meals"][0]["price"] = 2.0; }, {}, "food.meals[0].price"},
    {"number as text", [](json& d) { d["food"]["meals"][0]["restors"] = "10"; }, {}, "food.meals[0].restors"},
    {"above 32 bits", [](json& d) { d["wardrobe"]["hats"][0]["levelUnlock"] = 2147483648LL; }, {}, "wardrobe.hats[0].levelUnlock"},
    {"below 32 bits", [](json& d) { d["wardrobe"]["hats"][0]["price"] = -2147483649LL; }, {}, "wardrobe.hats[0].price"},
    {"flag as number", [](json& d) { d["food"]["potions"][0]["shelf"] = true; }, {}, "food.potions[0].shelf"},
    {"title not a text", [](json& d) { d["food"]["fruits"][0]["title"] = nullptr; }, {}, "food.fruits[0].title is not a text"},
    {"id not a text", [](json& d) { d["wardrobe"]["fur"][0]["id"] = json::array(); }, {}, "wardrobe.fur[0].id is not a text"},
    // Numbers no game could use.
    {"negative price", [](json& d) { d["food"]["meals"][0]["price"] = -1; }, {}, "food.meals[0].price is -1, outside 0 to 1000000"},
    {"absurd price", [](json& d) { d["wardrobe"]["hats"][1]["price"] = 2000000000; }, {},
     "wardrobe.hats[1].price is 2000000000, outside 0 to 1000000"},
    {"negative sack price", [](json& d) { d["dzak"]["fruits"][0]["price"] = -7; }, {}, "dzak.fruits[0].price is -7"},
    {"negative restore", [](json& d) { d["food"]["fruits"][0]["restors"] = -5; }, {}, "food.fruits[0].restors is -5, outside 0 to 100"},
    {"restore past the meter", [](json& d) { d["food"]["potions"][0]["restors"] = 101; }, {}, "food.potions[0].restors is 101"},
    {"negative level", [](json& d) { d["wardrobe"]["fur"][0]["levelUnlock"] = -1; }, {},
     "wardrobe.fur[0].levelUnlock is -1, outside 0 to 1000"},
    {"absurd level", [](json& d) { d["food"]["desserts"][0]["levelUnlock"] = 2147483647; }, {}, "food.desserts[0].levelUnlock is 2147483647"},
    {"deeply nested value", nullptr, DeeplyNestedPrice(100000), "food.meals[0].price is not a 32-bit whole number: an array"},
    {"long text as a number", [](json& d) { d["food"]["meals"][0]["shelf"] = std::string(100000, '7'); }, {},
     "food.meals[0].shelf is not a 32-bit whole number: a text of 100000 characters"},
};

TEST_F(Catalogue, StartupRaisesOnABrokenCatalogueAndLeavesNothingHalfBuilt) {
    for (const Fault& f : kFaults) {
        SCOPED_TRACE(f.what);
        // Each case starts without a file, so one that writes nothing really meets an absent
        // catalogue. Removing a file that does not exist is not an error.
        std::filesystem::remove(folder / "Items.json");
        if (f.change) {
            // A fresh copy for each fault keeps the changes from piling up, so the message can
            // only come from the fault being tried.
            json doc = SmallCatalogue();
            f.change(doc);
            Write(doc);
        } else if (f.text) {
            WriteText(*f.text);
        }
        engine::Log::Clear();
        DatabaseManager& db = NewCatalogue();
        std::string raised;
        // If nothing is raised, the string stays empty and the search for the message fails the
        // case. An exception that is not a runtime_error is not caught here and fails the test.
        try {
            db.Startup();
        } catch (const std::runtime_error& e) {
            raised = e.what();
        }
        EXPECT_NE(raised.find(f.message), std::string::npos) << raised;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(raised.rfind("Items.json: ", 0), 0u) << raised;
        // The log must carry the same text as the exception, once, behind a fixed opening.
        EXPECT_EQ(engine::Log::Count("Item catalogue not loaded: " + raised), 1u);
        EXPECT_EQ(db.status(), ManagerStatus::Shutdown);
        // Faults in late parts matter most here. When wardrobe.maska is missing, the foods and
        // sacks themselves are sound, yet their lists must still be empty afterwards.
        EXPECT_TRUE(db.allFoodList.empty());
        EXPECT_TRUE(db.dessertsList.empty());
        EXPECT_TRUE(db.allDzakList.empty());
        EXPECT_TRUE(db.allItemsList.empty());
        EXPECT_TRUE(db.hatsList.empty());
    }
}

// A catalogue cut short anywhere, or with its numbers written over, is refused with one
// log line; nothing breaks.
TEST_F(Catalogue, MutatedCataloguesAreRefusedWithOneLogLine) {
    const std::string valid = SmallCatalogue().dump();
    std::vector<std::string> mutated;
    // A proper prefix of an object's text lacks its closing brace, so every cut is invalid JSON.
    // The loop stops before valid.size(), which keeps the whole, valid text out.
    for (std::size_t cut = 0; cut < valid.size(); cut += 7) mutated.push_back(valid.substr(0, cut));
    // Some of these fail in the parser, as 1e400 does; others parse and must be refused as a
    // price, such as -1, a fraction, an empty text, null or nested arrays.
    for (const char* number : {"-1", "1e400", "99999999999999999999", "-0.5", "\"\"", "null", "[[[[[[[[]]]]]]]]", "{}"}) {
        std::string text = valid;
        // The 8 skips "price": with its quotes and colon, and the 2 covers the digits of 10. Keys
        // are dumped in sorted order and sacks cost 7, so the first match is the Cake's price and
        // not the 100 of a wardrobe item.
        text.replace(text.find("\"price\":10") + 8, 2, number);
        mutated.push_back(text);
    }
    for (const std::string& text : mutated) {
        SCOPED_TRACE(text.substr(0, 60));
        WriteText(text);
        engine::Log::Clear();
        DatabaseManager& db = NewCatalogue();
        EXPECT_THROW(db.Startup(), std::runtime_error);
        EXPECT_EQ(engine::Log::Count("Item catalogue not loaded: "), 1u);
        EXPECT_TRUE(db.allFoodList.empty());
    }
}

// The level table is not checked by Startup but on each request for the levels, so a broken one
// leaves foods, sacks and wardrobe usable. The value -2147483548 still fits in 32 bits, so it gets
// past the type check and is refused by the range.
TEST_F(Catalogue, ABrokenLevelTableRaisesWhenTheLevelsAreAskedFor) {
    const std::pair<std::function<void(json&)>, const char*> cases[] = {
        {[](json& d) { d.erase("Levels"); }, "missing section \"Levels\""},
        {[](json& d) { d["Levels"] = json::object(); }, "\"Levels\" is not an array"},
        {[](json& d) { d["Levels"][1]["xp"] = "ten"; }, "Levels[1].xp is not a 32-bit whole number"},
        {[](json& d) { d["Levels"][2].erase("coins"); }, "Levels[2] has no \"coins\""},
        {[](json& d) { d["Levels"][1]["coins"] = -2147483548; }, "Levels[1].coins is -2147483548, outside 0 to 1000000"},
        {[](json& d) { d["Levels"][2]["xp"] = -10; }, "Levels[2].xp is -10, outside 0 to 1000000"},
        {[](json& d) { d["Levels"][0]["id"] = 5000; }, "Levels[0].id is 5000, outside 0 to 1000"},
    };
    for (const auto& [change, message] : cases) {
        SCOPED_TRACE(message);
        json doc = SmallCatalogue();
        change(doc);
        DatabaseManager& db = Loaded(doc);
        EXPECT_EQ(db.status(), ManagerStatus::Started);  // the rest of the catalogue is fine
        // Cleared after loading, so the one line counted below can come only from GetLevelList.
        engine::Log::Clear();
        std::string raised;
        try {
            db.GetLevelList();
        } catch (const std::runtime_error& e) {
            raised = e.what();
        }
        EXPECT_NE(raised.find(message), std::string::npos) << raised;
        EXPECT_EQ(engine::Log::Count("Item catalogue not loaded: "), 1u);
    }
}

// Without Startup there is no document to read. The levels raise, while the notification texts
// fall back to an empty list, just as they do for a missing section.
TEST_F(Catalogue, LevelsOfACatalogueThatNeverLoadedRaiseToo) {
    DatabaseManager& db = NewCatalogue();
    EXPECT_THROW(db.GetLevelList(), std::runtime_error);
    EXPECT_TRUE(db.GetStringValue("notification", "hungry").empty());
}

// A failed start must leave nothing behind that spoils a later one. The second manager reads the
// rewritten file and finds 8 foods: two desserts, no drinks and one in each of the other six
// categories.
TEST_F(Catalogue, AFixedCatalogueLoadsOnTheNextStart) {
    WriteText("{");
    EXPECT_THROW(NewCatalogue().Startup(), std::runtime_error);
    DatabaseManager& db = Loaded();
    EXPECT_EQ(db.status(), ManagerStatus::Started);
    EXPECT_EQ(db.allFoodList.size(), 8u);
}

} // namespace
