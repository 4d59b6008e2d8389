#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Food.h"
#include "base/IGameManager.h"
#include "base/Item.h"
#include "base/Level.h"
#include "base/ManagerStatus.h"
#include "base/dzak.h"
#include "engine/core/Behaviour.h"

// The item catalogue: reads kFileName from the read-only data folder at every start of
// the house scene and hands out its foods, seed sacks, wardrobe items, levels and
// notification texts as shared records.
//
// Startup raises a std::runtime_error naming the fault (and logs it) when the file is
// missing, is not JSON, or lacks a section, category or field of the format, or when a
// number is one no game could use (a level from 0 to 1000, a price from 0 to 1000000, a
// restore from 0 to 100, a level's experience and coins from 0 to 1000000); a fault in the
// level table surfaces in GetLevelList instead. After a fault every list is empty and
// the status stays Shutdown. Lookups by an unknown name never fail: they give an empty list.
class DatabaseManager : public engine::Behaviour, public IGameManager {
public:
    static constexpr const char* kFileName = "Items.json";

    // Sections and categories of the file.
    static constexpr const char* kFood = "food";
    static constexpr const char* kDzak = "dzak";
    static constexpr const char* kWardrobe = "wardrobe";
    static constexpr const char* kLevels = "Levels";
    static constexpr const char* kNotification = "notification";

    static constexpr const char* kDesserts = "desserts";
    static constexpr const char* kDrinks = "drinks";
    static constexpr const char* kFastFood = "fast-food";
    static constexpr const char* kFruits = "fruits";  // also a sack kind
    static constexpr const char* kMeals = "meals";
    static constexpr const char* kPotions = "potions";
    static constexpr const char* kVegetables = "vegetables";  // also a sack kind
    static constexpr const char* kMixerFood = "mixerfood";

    static constexpr const char* kHats = "hats";
    static constexpr const char* kGlasses = "glasses";
    static constexpr const char* kFur = "fur";
    static constexpr const char* kEyes = "eyes";
    static constexpr const char* kClothes = "clothes";
    static constexpr const char* kMaska = "maska";

    // IGameManager
    ManagerStatus status() const override { return status_; }
    // Reads the catalogue, then builds the food, seed-sack and wardrobe lists.
    void Startup() override;

    // The stored list of a food category (kFastFood gives fastFoodList itself); any other
    // name, or none, gives an empty list. Names are case-sensitive.
    const FoodList& GetFoodList(std::string_view category) const;
    // kFruits gives DzakVoce, kVegetables DzakPovrce; anything else, or none, logs that
    // there is no such sack list.
    const DzakList& GetDzakList(std::string_view kind) const;
    // Only the section kWardrobe has lists; an unknown wardrobe category is logged, an
    // unknown section gives an empty list quietly.
    const ItemList& GetItemList(std::string_view section, std::string_view category) const;
    // A new list from the level table: position k is the step from level k to k + 1, and each
    // record lists the wardrobe items whose LevelUnlock equals its Id (hats, glasses, fur,
    // eyes, clothes, maska in that order). Raises when the level table is missing or broken.
    std::vector<Level> GetLevelList() const;
    // The message of every entry at section.key, in order; empty (and logged) when the
    // catalogue has no such texts.
    std::vector<std::string> GetStringValue(std::string_view section, std::string_view key) const;

    // The readers Startup builds the lists with. Each appends its records to the matching
    // all-list too (allFoodList, allDzakList, allItemsList).
    FoodList GetFood(std::string_view category);
    DzakList GetDzak(std::string_view kind);
    // Wardrobe records come out Bought when the preferences hold a key equal to their ID.
    ItemList GetItems(std::string_view section, std::string_view category);

    ItemList allItemsList;  // every wardrobe item: hats, glasses, fur, eyes, clothes, maska
    FoodList allFoodList;   // every food, in the order of the category lists below
    FoodList dessertsList, drinksList, fastFoodList, fruitsList, mealsList, potionsList, vegetablesList, MixerList;
    DzakList allDzakList;  // every seed sack: vegetables, then fruits
    DzakList DzakVoce;     // the fruit sacks
    DzakList DzakPovrce;   // the vegetable sacks
    ItemList hatsList, glassesList, eyesList;
    ItemList spinnerList;  // never filled
    ItemList clothesList, furList;
    ItemList sminkaList, sminka1List;  // never filled
    ItemList MaskaList;

    nlohmann::json _data;   // the whole catalogue, for the later lookups
    std::string _filePath;  // where it was read from
    std::string _result;    // its raw text; empty before reading

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;

    void ReadCatalogue();
    void BuildLists();
    void ClearLists();
};
