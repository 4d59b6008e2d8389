#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Food.h"
#include "base/IGameManager.h"
#include "base/dzak.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
class TextMesh;
}

// The supermarket's shelves (Managers::FoodShelf): one category at a time on three shelves
// of three slots. Categories 0 and 1 are the seed-sack view (fruit and vegetable rows),
// 2 the potions, 3 to 6 the food shelves; 4 to 6 are locked below a player level, the
// potions only while the tutorial runs. A slot shows a food exactly while its mesh renders;
// its BuyFood sells that food. Each shown slot's price label is its food's price, its icon
// the currency it is sold for; a video food shows the video badge instead while a rewarded
// video is ready when the category is shown.
//
// Log lines: "shelf error" (a food for no shelf, a fourth food for a shelf, or a food past
// `foodContainers`), "OVDEEESUPERMEALS" (the potions locked in the tutorial).
class FoodShelfManager : public engine::Behaviour, public IGameManager {
public:
    using Object = engine::GameObject*;
    using Label = engine::TextMesh*;

    ManagerStatus status() const override { return status_; }
    // Every price picture and label holder shown, the standard backdrop, category 0.
    void Startup() override;

    // Shows category `foodTypeIndex`; the shelf counters must be 0.
    void AddFood(int foodTypeIndex);
    // The arrow buttons: the next or previous category, wrapping round.
    void NextShelf();
    void PreviousShelf();
    // The tutorial's way to the food shelves: category 3.
    void GoToHrana();
    // The seed-sack shelf, as the field's produce picker opens it.
    void GoTODzakcici();
    // A sack-category button: its title and its sacks.
    void AddDzak(int dzakTypeIndex);
    // Destroys every copy in the cart.
    void DestroyFoodFromCart();
    const engine::MethodTable& Methods() const override;

    // Whether slot k (1-3) of shelf s (1-3) shows a food, and its video badge is shown.
    Object Slot(int s, int k) const;
    bool SlotShows(int s, int k) const;

    // Categories.
    std::vector<std::string> foodTypes;
    std::vector<std::string> dzakTypes;
    // The slots, shelf by shelf.
    std::vector<Object> foodShelf1, foodShelf2, foodShelf3;
    // Price pictures: child 2 the currency icon, child 3 the video badge.
    Object P1Slika1 = nullptr, P1Slika2 = nullptr, P1Slika3 = nullptr;
    Object P2Slika1 = nullptr, P2Slika2 = nullptr, P2Slika3 = nullptr;
    Object P3Slika1 = nullptr, P3Slika2 = nullptr, P3Slika3 = nullptr;
    // Price labels and their holders.
    Label shelf1Price1 = nullptr, shelf1Price2 = nullptr, shelf1Price3 = nullptr;
    Label shelf2Price1 = nullptr, shelf2Price2 = nullptr, shelf2Price3 = nullptr;
    Label shelf3Price1 = nullptr, shelf3Price2 = nullptr, shelf3Price3 = nullptr;
    Object ShelfPrice1_1 = nullptr, ShelfPrice1_2 = nullptr, ShelfPrice1_3 = nullptr;
    Object ShelfPrice2_1 = nullptr, ShelfPrice2_2 = nullptr, ShelfPrice2_3 = nullptr;
    Object ShelfPrice3_1 = nullptr, ShelfPrice3_2 = nullptr, ShelfPrice3_3 = nullptr;
    // Restore labels ("+<restore>%") and their holders.
    Label shelf1Restors1 = nullptr, shelf1Restors2 = nullptr, shelf1Restors3 = nullptr;
    Label shelf2Restors1 = nullptr, shelf2Restors2 = nullptr, shelf2Restors3 = nullptr;
    Label shelf3Restors1 = nullptr, shelf3Restors2 = nullptr, shelf3Restors3 = nullptr;
    Object ShelfRestor1_1 = nullptr, ShelfRestor1_2 = nullptr, ShelfRestor1_3 = nullptr;
    Object ShelfRestor2_1 = nullptr, ShelfRestor2_2 = nullptr, ShelfRestor2_3 = nullptr;
    Object ShelfRestor3_1 = nullptr, ShelfRestor3_2 = nullptr, ShelfRestor3_3 = nullptr;
    Label FoodTypeDisplay = nullptr;
    // The lock panel (a shown one also stops buying), its text and the level it names.
    Object ZakljucanoPanel = nullptr;
    Label LockedT = nullptr;
    int locked = 0;
    // The backdrop, whose material is swapped ("BackStandard", "Potions").
    Object Background = nullptr;
    Object ObicanMarket = nullptr;  // the food shelf unit's root
    Object PotionCene = nullptr;    // the potions' prices: its text meshes, in catalogue order
    Object EnergyPotion = nullptr, MaxPotion = nullptr, SleepPotion = nullptr, HungryPotion = nullptr;
    // The seed-sack view.
    Object Njiva = nullptr, Fruits = nullptr, Vegetables = nullptr;
    Object DzakSemena = nullptr, CeneDzakObjekat = nullptr, CeneDzakObjekat1 = nullptr;
    // The field's seed and sickle clouds.
    Object OblakSemena = nullptr;
    Object OblakSrp = nullptr;
    // The cart: the template each bought copy is made from, and the copies.
    Object FoodInCartPrefab = nullptr;
    std::vector<Object> foodInCart;
    // Hidden for the foods past the nine slots.
    std::vector<Object> foodContainers;
    // The currency icons (the coin is the wardrobe's coin picture).
    std::shared_ptr<engine::Sprite> CoinSlika;
    std::shared_ptr<engine::Sprite> dijamantSlika;

    FoodList _food;
    DzakList _dzak;
    int _foodTypeIndex = 0;
    int _shelfSpacesCnt = 0;
    int _shelf1Cnt = 0, _shelf2Cnt = 0, _shelf3Cnt = 0;
    int _shelf1Restors = 0, _shelf2Restors = 0, _shelf3Restors = 0;

    // Names the scene and the tests use.
    static constexpr const char* kBackStandard = "Materials/BackStandard";
    static constexpr const char* kPotions = "Materials/Potions";
    static constexpr int kSackFruits = 0;
    static constexpr int kSackVegetables = 1;
    static constexpr int kPotionsIndex = 2;
    static constexpr int kFirstFoodIndex = 3;
    static constexpr int kIconChild = 2;
    static constexpr int kBadgeChild = 3;

private:
    struct SlotParts;
    SlotParts Parts(int s, int k) const;
    std::vector<Object>& Shelf(int s);
    int& Counter(int s);
    int& Restors(int s);
    void ResetCounters();
    void Place(const std::shared_ptr<Food>& food, const std::string& category);
    void ShowSackView(int index);
    void ShowPotions();
    void ShowFoodShelves(int index);
    void Lock(int level);
    void PlacePotions(bool potionShelf);
    void SetSlotsOn(const bool on[3][3]);
    void EmptySlotsOff();
    void CentreLoneFoods();
    void ShowPricesAndIcons();
    void ShowPotionPrices();
    void RestoreLabels();
    void Holders(bool shown);
    void PricePictures(bool shown);
    void Backdrop(const char* material);
    void ShowSackIcon();
    static std::string Title(const std::string& category);

    ManagerStatus status_ = ManagerStatus::Shutdown;
};
