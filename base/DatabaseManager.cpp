/*
 * Turns the JSON catalogue into shared records and answers lookups on them. Startup parses the
 * file into _data and then builds the food, sack and wardrobe lists from it; a record is held by
 * both its category list and the matching all-list. Levels and message texts are not built at
 * start: they are read from _data at each call, so _data has to stay after Startup, and the level
 * list also draws on allItemsList. The readers of records are strict and end in fault, which logs
 * and throws, while GetStringValue only warns and leaves out what it cannot use.
 */
#include "base/DatabaseManager.h"

#include <cstdint>
#include <map>
#include <limits>
#include <stdexcept>

#include "base/ItemId.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/io/Resources.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Record fields.
constexpr const char* kId = "id";
// Foods, sacks and wardrobe items share the next three fields with kId; level records use only
// kId, kXp and kCoins.
constexpr const char* kTitle = "title";
constexpr const char* kLevelUnlock = "levelUnlock";
constexpr const char* kPrice = "price";
constexpr const char* kRestors = "restors";
// Read for foods only, as kTime is for sacks only.
constexpr const char* kShelf = "shelf";
constexpr const char* kTime = "time";
constexpr const char* kXp = "xp";
constexpr const char* kCoins = "coins";
constexpr const char* kMessage = "message";

// Log lines.
constexpr const char* kNemaHrana = "NemaHrana";
constexpr const char* kItemListMissing = "Item list does not exist!!!";
constexpr const char* kNotLoaded = "Item catalogue not loaded: ";

// The values a game can use. Anything outside is a fault of the catalogue, like a field of
// the wrong type: a negative price or reward would pay the player for buying, an absurd one
// overflow what it is added to.
struct Range {
    // Both ends belong to the range: a price of 1000000 passes and 1000001 is a fault.
    std::int32_t lowest;
    std::int32_t highest;
};
// The default of intField. It refuses nothing further, since the value has already been checked to
// fit 32 bits; shelf and time are read this way.
constexpr Range kAnyInt{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
constexpr Range kLevelRange{0, 1000};         // levels to unlock at, and the level records' ids
constexpr Range kPriceRange{0, 1'000'000};    // coins or diamonds
constexpr Range kRestoreRange{0, 100};        // points of a need meter, which holds 0 to 100
constexpr Range kXpRange{0, 1'000'000};       // experience of one level's step
constexpr Range kRewardRange{0, 1'000'000};   // coins a level pays

// The empty list an unknown name gets. Nobody can add to it.
const FoodList kNoFood;
// The lookups return references, so an empty result needs an object that outlives the call.
const DzakList kNoDzak;
const ItemList kNoItems;

// Logs the fault and raises it; the registry's start-up routine catches it.
[[noreturn]] void fault(const std::string& what) {
    // The exception carries this text without the kNotLoaded prefix that the log line gets.
    const std::string message = std::string(DatabaseManager::kFileName) + ": " + what;
    engine::Log::Error(kNotLoaded + message);
    throw std::runtime_error(message);
}

// Gives "food.fruits" for "food" and "fruits"; it is used in messages only, not to find anything.
std::string path(std::string_view section, std::string_view category) {
    return std::string(section) + "." + std::string(category);
}

// The index counts from 0, so the first fruit is "food.fruits[0]".
std::string entryPath(const std::string& arrayPath, std::size_t index) {
    return arrayPath + "[" + std::to_string(index) + "]";
}

// A top-level section of the catalogue, which must be there.
const nlohmann::json& section(const nlohmann::json& data, std::string_view name) {
    // A catalogue that is not an object, such as the null _data before reading, takes the end
    // iterator and is reported as a missing section.
    const auto it = data.is_object() ? data.find(name) : data.end();
    // fault does not return, so the iterator is dereferenced only when the section was found.
    if (it == data.end()) fault("missing section \"" + std::string(name) + "\"");
    return *it;
}

// The array at section.category.
const nlohmann::json& categoryArray(const nlohmann::json& data, std::string_view sectionName, std::string_view category) {
    const nlohmann::json& sec = section(data, sectionName);
    // Tested before the search so that a section of the wrong type gets its own message instead of
    // "missing category".
    if (!sec.is_object()) fault("section \"" + std::string(sectionName) + "\" is not an object");
    const std::string where = path(sectionName, category);
    const auto it = sec.find(category);
    if (it == sec.end()) fault("missing category \"" + where + "\"");
    if (!it->is_array()) fault("\"" + where + "\" is not an array");
    return *it;
}

// The field `name` of the record at `where`, which must be there.
const nlohmann::json& member(const nlohmann::json& entry, const char* name, const std::string& where) {
    // Array entries can be of any JSON type, so the type is checked before a field is looked for.
    if (!entry.is_object()) fault(where + " is not an object");
    const auto it = entry.find(name);
    if (it == entry.end()) fault(where + " has no \"" + name + "\"");
    return *it;
}

// A value for a log line, without writing out what it holds: a nested value can be deep
// enough to exhaust the stack of a recursive writer, and a text long enough to flood the log.
std::string describe(const nlohmann::json& v) {
    // A text of 40 is still written out; one of 41 is given by its length alone.
    constexpr std::size_t kShown = 40;
    if (v.is_object()) return "an object";
    if (v.is_array()) return "an array";
    if (v.is_string() && v.get_ref<const std::string&>().size() > kShown)
        return "a text of " + std::to_string(v.get_ref<const std::string&>().size()) + " characters";
    // Left here are numbers, true, false, null and short texts, which dump writes in quotes.
    return v.dump();
}

// Reads a whole number in two steps: first it must fit 32 bits, then it must lie within the range.
// A price of -5 passes the first step and fails the second, so the two faults read differently in
// the log.
std::int32_t intField(const nlohmann::json& entry, const char* name, const std::string& where, Range range = kAnyInt) {
    const nlohmann::json& v = member(entry, name, where);
    std::int64_t i = 0;
    // The parser stores whole numbers from 0 up as unsigned, and is_number_integer is true for
    // those as well, so the unsigned case has to come first.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // Compared while still unsigned: a value above the signed 64-bit limit would turn negative
        // in the cast below and slip past an upper check.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            fault(where + "." + name + " is not a 32-bit whole number: " + describe(v));
        i = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
        i = v.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
            fault(where + "." + name + " is not a 32-bit whole number: " + describe(v));
    } else {
        // Numbers written with a fraction or exponent end here, even 5.0, as do texts, so "5" in
        // quotes is no number.
        fault(where + "." + name + " is not a 32-bit whole number: " + describe(v));
    }
    if (i < range.lowest || i > range.highest)
        fault(where + "." + name + " is " + std::to_string(i) + ", outside " + std::to_string(range.lowest) + " to " +
              std::to_string(range.highest));
    return static_cast<std::int32_t>(i);
}

// A text, or a number taken as its decimal text.
std::string textField(const nlohmann::json& entry, const char* name, const std::string& where) {
    const nlohmann::json& v = member(entry, name, where);
    if (v.is_string()) return v.get<std::string>();
    // The number 7 becomes the text "7".
    if (v.is_number()) return v.dump();
    fault(where + "." + name + " is not a text: " + describe(v));
}

// A badly formed identifier is only logged and the record is kept, whereas a missing or non-text
// one is a fault through textField.
std::string idField(const nlohmann::json& entry, const std::string& where) {
    std::string id = textField(entry, kId, where);
    if (!ItemId::IsWellFormed(id)) {
        engine::Log::Warning(std::string(DatabaseManager::kFileName) + ": " + where + " has the identifier \"" + id +
                             "\", not of the form root-category-number-name");
    }
    return id;
}

} // namespace

// The status changes as the last step, so an exception from reading or building never reports
// Started.
void DatabaseManager::Startup() {
    // Has to come first, because BuildLists takes everything from _data.
    ReadCatalogue();
    try {
        BuildLists();
    } catch (const std::runtime_error&) {
        // Nothing half-built stays behind: the managers after this one do not start.
        ClearLists();
        // Passed on after the clean-up, so the caller still learns of the fault.
        throw;
    }
    status_ = ManagerStatus::Started;
}

// Fills _filePath, _result and _data in that order. An absent file, an unreadable one, bad JSON
// and a root that is no object each end in fault with their own message.
void DatabaseManager::ReadCatalogue() {
    // Kept for messages; the reading itself goes by the file name through Resources.
    _filePath = engine::DataFolders::ReadOnly().string() + "/" + kFileName;
    std::optional<std::string> text = engine::Resources::ReadText(kFileName);
    if (!text) {
        // Only picks the message: a file that exists but gave no text is told apart from one that
        // is not there.
        if (engine::Resources::Exists(kFileName)) fault("cannot read " + _filePath);
        fault("no catalogue at " + _filePath);
    }
    // Stored before parsing, so the raw text remains even when it proves not to be JSON.
    _result = std::move(*text);
    // The parser reports what is wrong only through its exception; it goes no further than here.
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(_result);
    } catch (const nlohmann::json::exception& e) {  // also a number too large for any type
        // The library's exceptions are not std::runtime_error, so the fault is raised anew as the
        // type callers are told to expect.
        fault(std::string("not valid JSON: ") + e.what());
    }
    if (!parsed.is_object()) fault("the catalogue is not a JSON object");
    // Reached only with an object, so a failed read does not replace _data.
    _data = std::move(parsed);
}

// The readers append to the all-lists, so without clearing first a second start would list every
// record twice there. The order of the calls below is also the order of the all-lists.
void DatabaseManager::BuildLists() {
    ClearLists();

    dessertsList = GetFood(kDesserts);
    drinksList = GetFood(kDrinks);
    fastFoodList = GetFood(kFastFood);
    fruitsList = GetFood(kFruits);
    mealsList = GetFood(kMeals);
    potionsList = GetFood(kPotions);
    vegetablesList = GetFood(kVegetables);
    MixerList = GetFood(kMixerFood);

    DzakPovrce = GetDzak(kVegetables);
    DzakVoce = GetDzak(kFruits);

    // This order carries through allItemsList into GetLevelList, where a level's hats come before
    // its glasses, and so on.
    hatsList = GetItems(kWardrobe, kHats);
    glassesList = GetItems(kWardrobe, kGlasses);
    furList = GetItems(kWardrobe, kFur);
    eyesList = GetItems(kWardrobe, kEyes);
    clothesList = GetItems(kWardrobe, kClothes);
    MaskaList = GetItems(kWardrobe, kMaska);
}

// Drops the lists' hold on the records; anyone who still has a shared pointer to one keeps it
// alive.
void DatabaseManager::ClearLists() {
    for (FoodList* l : {&allFoodList, &dessertsList, &drinksList, &fastFoodList, &fruitsList, &mealsList, &potionsList,
                        &vegetablesList, &MixerList})
        l->clear();
    for (DzakList* l : {&allDzakList, &DzakVoce, &DzakPovrce}) l->clear();
    for (ItemList* l : {&allItemsList, &hatsList, &glassesList, &eyesList, &spinnerList, &clothesList, &furList,
                        &sminkaList, &sminka1List, &MaskaList})
        l->clear();
}

// Reads one food category in file order. The first broken entry throws, and entries before it are
// by then already in allFoodList, which is why Startup clears the lists on a fault.
FoodList DatabaseManager::GetFood(std::string_view category) {
    const std::string where = path(kFood, category);
    const nlohmann::json& entries = categoryArray(_data, kFood, category);
    FoodList list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& e = entries[i];
        const std::string at = entryPath(where, i);
        // C++ does not fix the order in which these arguments are evaluated, so with several
        // broken fields in one entry any of them may be the one reported.
        auto food = std::make_shared<Food>(idField(e, at), textField(e, kTitle, at), intField(e, kLevelUnlock, at, kLevelRange),
                                           intField(e, kPrice, at, kPriceRange), intField(e, kRestors, at, kRestoreRange),
                                           intField(e, kShelf, at));
        // Copied here and moved into the all-list next, so both lists point to the same record and
        // a change through one shows in the other.
        list.push_back(food);
        allFoodList.push_back(std::move(food));
    }
    return list;
}

DzakList DatabaseManager::GetDzak(std::string_view kind) {
    const std::string where = path(kDzak, kind);
    const nlohmann::json& entries = categoryArray(_data, kDzak, kind);
    DzakList list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& e = entries[i];
        const std::string at = entryPath(where, i);
        // Same fields as a food, except that the last number is the time instead of the shelf.
        auto sack = std::make_shared<dzak>(idField(e, at), textField(e, kTitle, at), intField(e, kLevelUnlock, at, kLevelRange),
                                           intField(e, kPrice, at, kPriceRange), intField(e, kRestors, at, kRestoreRange),
                                           intField(e, kTime, at));
        list.push_back(sack);
        allDzakList.push_back(std::move(sack));
    }
    return list;
}

ItemList DatabaseManager::GetItems(std::string_view section, std::string_view category) {
    const std::string where = path(section, category);
    const nlohmann::json& entries = categoryArray(_data, section, category);
    ItemList list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& e = entries[i];
        const std::string at = entryPath(where, i);
        std::string id = idField(e, at);
        std::string title = textField(e, kTitle, at);
        const std::int32_t levelUnlock = intField(e, kLevelUnlock, at, kLevelRange);
        const std::int32_t price = intField(e, kPrice, at, kPriceRange);
        // Must be asked before the next statement moves id away.
        const bool bought = engine::PlayerPrefs::HasKey(id);
        auto item = std::make_shared<Item>(std::move(id), std::move(title), levelUnlock, price, bought, false);
        list.push_back(item);
        allItemsList.push_back(std::move(item));
    }
    return list;
}

// Compares text, not pointers. The reference is to the member list itself, so a later Startup
// changes what a caller holding it sees.
const FoodList& DatabaseManager::GetFoodList(std::string_view category) const {
    if (category == kDesserts) return dessertsList;
    if (category == kDrinks) return drinksList;
    if (category == kFastFood) return fastFoodList;
    if (category == kFruits) return fruitsList;
    if (category == kMeals) return mealsList;
    if (category == kPotions) return potionsList;
    if (category == kVegetables) return vegetablesList;
    if (category == kMixerFood) return MixerList;
    return kNoFood;
}

const DzakList& DatabaseManager::GetDzakList(std::string_view kind) const {
    if (kind == kFruits) return DzakVoce;
    if (kind == kVegetables) return DzakPovrce;
    engine::Log::Info(kNemaHrana);
    return kNoDzak;
}

const ItemList& DatabaseManager::GetItemList(std::string_view section, std::string_view category) const {
    if (section != kWardrobe) return kNoItems;
    if (category == kHats) return hatsList;
    if (category == kGlasses) return glassesList;
    if (category == kEyes) return eyesList;
    if (category == kFur) return furList;
    if (category == kClothes) return clothesList;
    if (category == kMaska) return MaskaList;
    engine::Log::Info(kItemListMissing);
    return kNoItems;
}

// Matches items to levels by the record's id, not its position: an item with LevelUnlock 3 goes to
// the record with id 3 wherever that stands. Items whose level has no record are left out, and two
// records with the same id both get the items.
std::vector<Level> DatabaseManager::GetLevelList() const {
    const nlohmann::json& entries = section(_data, kLevels);
    if (!entries.is_array()) fault(std::string("\"") + kLevels + "\" is not an array");
    // The wardrobe items by the level that unlocks them, in list order, so that a long level
    // table is read in one pass.
    std::map<std::int32_t, std::vector<const Item*>> unlockedAt;
    // Plain pointers suffice, because allItemsList holds the records for the whole call.
    for (const auto& item : allItemsList) unlockedAt[item->LevelUnlock].push_back(item.get());
    std::vector<Level> levels;
    levels.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& e = entries[i];
        const std::string at = entryPath(kLevels, i);
        Level level(intField(e, kId, at, kLevelRange), intField(e, kXp, at, kXpRange), intField(e, kCoins, at, kRewardRange));
        // Uses find, as indexing the map would add an empty entry for each level that unlocks
        // nothing.
        if (const auto items = unlockedAt.find(level.Id); items != unlockedAt.end())
            for (const Item* item : items->second) level.AddItem(item->ID, item->Title);
        levels.push_back(std::move(level));
    }
    return levels;
}

// Unlike the record readers this never calls fault: an absent section or key gives an empty list,
// and a bad entry costs only itself.
std::vector<std::string> DatabaseManager::GetStringValue(std::string_view sectionName, std::string_view key) const {
    const std::string where = path(sectionName, key);
    // Stays null if any of the nested checks fails, so a single warning covers all those cases.
    const nlohmann::json* entries = nullptr;
    if (_data.is_object()) {
        const auto sec = _data.find(sectionName);
        if (sec != _data.end() && sec->is_object()) {
            const auto it = sec->find(key);
            if (it != sec->end() && it->is_array()) entries = &*it;
        }
    }
    if (entries == nullptr) {
        engine::Log::Warning(std::string(kFileName) + " has no texts under " + where);
        return {};
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const nlohmann::json& e = (*entries)[i];
        const auto m = e.is_object() ? e.find(kMessage) : e.end();
        // The end test comes first and stops the check there, so m is not dereferenced for an
        // entry without the field.
        if (m == e.end() || !(m->is_string() || m->is_number())) {
            engine::Log::Warning(std::string(kFileName) + ": " + entryPath(where, i) + " has no \"" + kMessage +
                                 "\" text; skipped");
            // The result can thus be shorter than the array, and its positions need not match the
            // entries' indices.
            continue;
        }
        texts.push_back(m->is_string() ? m->get<std::string>() : m->dump());
    }
    return texts;
}
