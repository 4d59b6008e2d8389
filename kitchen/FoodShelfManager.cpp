/*
 * Puts one food category at a time on the supermarket's three shelves. A change of category zeroes
 * the shelf counters, sets _foodTypeIndex and calls AddFood, which loads the catalogue's list,
 * fills slots through Place and then sets up the sack, potion or food-shelf view. The later steps
 * correct what the view switched on: empty slots go off, a lone food moves to the middle, and
 * prices and icons then follow the meshes and BuyFood parts left by those two. The meshes and
 * counters are the state these steps share, so their order matters.
 */
#include "kitchen/FoodShelfManager.h"

#include <cctype>

#include "base/DatabaseManager.h"
#include "base/PrefKeys.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MaterialLibrary.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMesh.h"
#include "field/InventoryManagerDzak.h"
#include "host/ads/adsKovo.h"
#include "host/l10n/TextManager.h"
#include "kitchen/BuyFood.h"
#include "kitchen/FoodPicture.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr const char* kLogShelfError = "shelf error";
constexpr const char* kLogPotionsLocked = "OVDEEESUPERMEALS";
constexpr int kShelves = 3;
constexpr int kSlotsPerShelf = 3;
// Sizes kLockLevel and sets where the arrows wrap; foodTypes needs as many names, or AddFood warns
// and leaves the old view standing.
constexpr int kCategories = 7;
// The food categories' locks, by index from 3 (0: none).
constexpr int kLockLevel[kCategories] = {0, 0, 0, 0, 12, 20, 25};
// The tutorial's potion lock: a level no one reaches, and the text it shows.
constexpr int kTutorialLock = 100;
// One below kTutorialLock, so the panel shows for levels under 100.
constexpr int kTutorialLockShownUpTo = 99;
constexpr const char* kTutorialLockText = "2";
// The shelf unit is moved away rather than deactivated, so its objects stay active while the sack
// view is up.
const Vector3 kOutOfView{500, 500, 500};
const Vector3 kInView{0, 0, 0};

// Ignores null and skips SetActive when the object is already in the wanted state.
void Show(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetText(engine::TextMesh* label, const std::string& text) {
    if (label) label->text = text;
}

engine::MeshRenderer* Mesh(const GameObject* o) { return o ? o->GetComponent<engine::MeshRenderer>() : nullptr; }


// Null when the object is missing or has too few children, so callers can chain lookups.
GameObject* Child(GameObject* o, int index) {
    return o && index < static_cast<int>(o->children().size()) ? o->children()[index].get() : nullptr;
}
} // namespace

// The scene objects that belong to one slot, gathered from the separately named fields so that
// loops can reach them by number.
struct FoodShelfManager::SlotParts {
    GameObject* picture;      // P<s>Slika<k>
    engine::TextMesh* price;  // shelf<s>Price<k>
    GameObject* priceHolder;  // ShelfPrice<s>_<k>
    engine::TextMesh* restors;
    GameObject* restorHolder;
};

// s and k count from 1 and must lie in 1-3; there is no range check here.
FoodShelfManager::SlotParts FoodShelfManager::Parts(int s, int k) const {
    using Row = SlotParts[kSlotsPerShelf];
    // Built from the fields on each call, so a field assigned later is seen; a static table would
    // keep the first pointers.
    const Row rows[kShelves] = {
        {{P1Slika1, shelf1Price1, ShelfPrice1_1, shelf1Restors1, ShelfRestor1_1},
         {P1Slika2, shelf1Price2, ShelfPrice1_2, shelf1Restors2, ShelfRestor1_2},
         {P1Slika3, shelf1Price3, ShelfPrice1_3, shelf1Restors3, ShelfRestor1_3}},
        {{P2Slika1, shelf2Price1, ShelfPrice2_1, shelf2Restors1, ShelfRestor2_1},
         {P2Slika2, shelf2Price2, ShelfPrice2_2, shelf2Restors2, ShelfRestor2_2},
         {P2Slika3, shelf2Price3, ShelfPrice2_3, shelf2Restors3, ShelfRestor2_3}},
        {{P3Slika1, shelf3Price1, ShelfPrice3_1, shelf3Restors1, ShelfRestor3_1},
         {P3Slika2, shelf3Price2, ShelfPrice3_2, shelf3Restors2, ShelfRestor3_2},
         {P3Slika3, shelf3Price3, ShelfPrice3_3, shelf3Restors3, ShelfRestor3_3}},
    };
    return rows[s - 1][k - 1];
}

// A number other than 1 or 2 gives shelf 3, so Place checks the range before it asks.
std::vector<GameObject*>& FoodShelfManager::Shelf(int s) {
    return s == 1 ? foodShelf1 : s == 2 ? foodShelf2 : foodShelf3;
}

// How many foods Place has put on the shelf, which is also the zero-based index of its next free
// slot.
int& FoodShelfManager::Counter(int s) { return s == 1 ? _shelf1Cnt : s == 2 ? _shelf2Cnt : _shelf3Cnt; }

int& FoodShelfManager::Restors(int s) { return s == 1 ? _shelf1Restors : s == 2 ? _shelf2Restors : _shelf3Restors; }

// Takes numbers from 1. The shelf lists may hold fewer than three slots, so k is checked against
// the real size and a missing slot gives null.
GameObject* FoodShelfManager::Slot(int s, int k) const {
    if (s < 1 || s > kShelves || k < 1) return nullptr;
    const std::vector<GameObject*>& shelf = s == 1 ? foodShelf1 : s == 2 ? foodShelf2 : foodShelf3;
    return k <= static_cast<int>(shelf.size()) ? shelf[k - 1] : nullptr;
}

bool FoodShelfManager::SlotShows(int s, int k) const { return FoodPicture::Shows(Slot(s, k)); }

void FoodShelfManager::Startup() {
    PricePictures(true);
    Holders(true);
    Backdrop(kBackStandard);
    _foodTypeIndex = 0;
    // Must be known before AddFood, which treats foods from this index on as having no slot.
    _shelfSpacesCnt = static_cast<int>(foodShelf1.size() + foodShelf2.size() + foodShelf3.size());
    ResetCounters();
    // Category 0 is a sack view, so this hides the label holders switched on above.
    AddFood(0);
    status_ = ManagerStatus::Started;
}

// Has to run before AddFood: with a counter left at 3, Place would find a three-slot shelf full
// and log its foods instead of showing them.
void FoodShelfManager::ResetCounters() { _shelf1Cnt = _shelf2Cnt = _shelf3Cnt = 0; }

// Makes an upper-case title from the first two dash-separated words: "fast-food" gives "FAST
// FOOD", and "a-b-c" gives "A B".
std::string FoodShelfManager::Title(const std::string& category) {
    auto capital = [](std::string word) {
        // The cast to unsigned char matters, since toupper is undefined for negative char values.
        if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        return word;
    };
    std::string title;
    const std::size_t dash = category.find('-');
    if (dash == std::string::npos) {
        title = capital(category);
    } else {
        const std::size_t next = category.find('-', dash + 1);
        // Without a second dash, next is npos and the length is huge; substr cuts it at the end of
        // the string.
        title = capital(category.substr(0, dash)) + " " + capital(category.substr(dash + 1, next - dash - 1));
    }
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return title;
}

// Does not store the index: callers set _foodTypeIndex themselves, and the arrows go on from that
// value. An index outside foodTypes returns before anything changes.
void FoodShelfManager::AddFood(int foodTypeIndex) {
    if (foodTypeIndex < 0 || foodTypeIndex >= static_cast<int>(foodTypes.size())) {
        engine::Log::Warning("supermarket has no category " + std::to_string(foodTypeIndex));
        return;
    }
    const std::string& category = foodTypes[static_cast<std::size_t>(foodTypeIndex)];
    SetText(FoodTypeDisplay, TextManager::GetText(Title(category)));
    const DatabaseManager* catalogue = Managers::Database;
    // With no catalogue the list is empty and the view is still set up, with its slots switched
    // off.
    _food = catalogue ? catalogue->GetFoodList(category) : FoodList{};

    for (std::size_t n = 0; n < _food.size(); ++n) {
        // The container is picked by the food's own index, not counted from the overflow: with
        // nine slots the tenth food (n = 9) hides foodContainers[9], or is logged if that list is
        // shorter.
        if (static_cast<int>(n) >= _shelfSpacesCnt) {
            if (n < foodContainers.size()) {
                Show(foodContainers[n], false);
            } else {
                engine::Log::Info(kLogShelfError);
            }
            continue;
        }
        // Sack categories load their list but place nothing, so their counters stay 0 and
        // EmptySlotsOff clears all the slots.
        if (foodTypeIndex >= kPotionsIndex && _food[n]) Place(_food[n], category);
    }

    if (foodTypeIndex < kPotionsIndex) {
        ShowSackView(foodTypeIndex);
    } else if (foodTypeIndex == kPotionsIndex) {
        ShowPotions();
    } else {
        ShowFoodShelves(foodTypeIndex);
    }
    // Must follow the view setup, which switches slots on by a fixed pattern without looking at
    // how many foods were placed.
    EmptySlotsOff();
    CentreLoneFoods();
    // Runs after centring, because a lone food's price belongs over the middle slot by then.
    if (foodTypeIndex > kPotionsIndex) ShowPricesAndIcons();
    if (foodTypeIndex == kPotionsIndex) ShowPotionPrices();
    RestoreLabels();
}

// Fills the food's shelf from the left: the first two foods for shelf 2 take its slots 1 and 2 and
// leave its counter at 2.
void FoodShelfManager::Place(const std::shared_ptr<Food>& food, const std::string& category) {
    const int s = food->Shelf;
    // The order of the tests guards the indexing: shelf number, then free space, then the slot
    // itself. A null slot does not advance the counter, so later foods for that shelf stop at it
    // too.
    if (s < 1 || s > kShelves || Counter(s) >= static_cast<int>(Shelf(s).size()) || !Shelf(s)[Counter(s)]) {
        engine::Log::Info(kLogShelfError);
        return;
    }
    GameObject* slot = Shelf(s)[static_cast<std::size_t>(Counter(s))];
    FoodPicture::Set(slot, FoodPicture::Path(category, food->ID));
    FoodPicture::Show(slot, true);
    // The slot gets a Food of its own, built from these values, so replacing or changing it leaves
    // the catalogue's entry alone.
    if (auto* buy = slot->GetComponent<BuyFood>())
        buy->food = std::make_shared<Food>(food->ID, food->Title, food->LevelUnlock, food->Price, food->Restors, food->Shelf);
    // One figure serves the whole shelf: the last food placed sets it, and RestoreLabels writes it
    // on all three labels.
    Restors(s) = food->Restors;
    ++Counter(s);
}

// Also empties the cart, so turning to a sack category, or starting up, drops the copies in it. An
// index other than kSackFruits shows the vegetables.
void FoodShelfManager::ShowSackView(int index) {
    DestroyFoodFromCart();
    if (ObicanMarket) ObicanMarket->transform().SetLocalPosition(kOutOfView);
    Show(PotionCene, false);
    Show(Njiva, true);
    const bool fruits = index == kSackFruits;
    Show(Fruits, fruits);
    Show(Vegetables, !fruits);
    if (fruits) Show(DzakSemena, true);
    Show(CeneDzakObjekat, fruits);
    Show(CeneDzakObjekat1, !fruits);
    ShowSackIcon();
    Show(ZakljucanoPanel, false);
    // ShowFoodShelves switches the holders back on.
    Holders(false);
}

void FoodShelfManager::ShowPotions() {
    if (ObicanMarket) ObicanMarket->transform().SetLocalPosition(kInView);
    Backdrop(kPotions);
    // The key's presence decides, not its value: once it exists the potions are open.
    if (engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) {
        Show(ZakljucanoPanel, false);
    } else {
        // The field and the label differ here: locked becomes 100 while the panel reads "2".
        // Lock() gives both the same level.
        locked = kTutorialLock;
        SetText(LockedT, kTutorialLockText);
        const int level = Managers::Level ? Managers::Level->level() : 1;
        if (level <= kTutorialLockShownUpTo) {
            engine::Log::Info(kLogPotionsLocked);
            Show(ZakljucanoPanel, true);
        }
    }
    Show(PotionCene, true);
    Show(CeneDzakObjekat, false);
    Show(Njiva, false);
    // Potion prices are on PotionCene's own labels, so the per-slot pictures and holders are
    // hidden.
    PricePictures(false);
    Holders(false);
    PlacePotions(true);
    // Potions use the first two slots of shelves 1 and 3. This overrides the meshes Place switched
    // on, so a potion catalogued for shelf 2 would not show.
    const bool on[3][3] = {{true, true, false}, {false, false, false}, {true, true, false}};
    SetSlotsOn(on);
}

// index must be below kCategories, as it is used directly in kLockLevel.
void FoodShelfManager::ShowFoodShelves(int index) {
    if (ObicanMarket) ObicanMarket->transform().SetLocalPosition(kInView);
    Backdrop(kBackStandard);
    Lock(kLockLevel[index]);
    Show(PotionCene, false);
    Show(CeneDzakObjekat, false);
    Show(Njiva, false);
    Holders(true);
    PlacePotions(false);
    const bool on[3][3] = {{true, true, true}, {true, true, true}, {true, true, true}};
    SetSlotsOn(on);
}

// The level itself is enough to open: with 12, a player at 11 sees the panel and one at 12 does
// not. Level 0 hides the panel and leaves locked and its text as they were. Without a level
// manager the player counts as level 1.
void FoodShelfManager::Lock(int level) {
    if (level == 0) {
        Show(ZakljucanoPanel, false);
        return;
    }
    locked = level;
    SetText(LockedT, std::to_string(level));
    const int playerLevel = Managers::Level ? Managers::Level->level() : 1;
    Show(ZakljucanoPanel, playerLevel < level);
}

// The same four models serve both views, so each view has to put them back in its own places.
void FoodShelfManager::PlacePotions(bool potionShelf) {
    struct Place {
        GameObject* model;
        Vector3 onPotionShelf, onFoodShelves;
    };
    // On the potion shelf SleepPotion is sent to -500 on each axis, far away from the other three.
    const Place places[] = {
        {EnergyPotion, {-0.4317f, -0.2898006f, -0.691558f}, {-0.4352989f, -0.038f, -0.6919556f}},
        {SleepPotion, {-500.f, -500.f, -500.f}, {-0.453f, -0.02499962f, -0.7235413f}},
        {HungryPotion, {-0.1322f, 0.5650005f, -0.723556f}, {-0.16653f, -0.052736f, -0.72356f}},
        {MaxPotion, {-0.7240009f, -0.01000023f, -0.7235565f}, {-0.45296f, -0.05470085f, -0.72355f}},
    };
    for (const Place& p : places)
        if (p.model) p.model->transform().SetLocalPosition(potionShelf ? p.onPotionShelf : p.onFoodShelves);
}

// Mesh and collider get the same flag, so a slot switched off here loses both. The array counts
// from 0, the slots from 1.
void FoodShelfManager::SetSlotsOn(const bool on[3][3]) {
    for (int s = 1; s <= kShelves; ++s)
        for (int k = 1; k <= kSlotsPerShelf; ++k) {
            GameObject* slot = Slot(s, k);
            FoodPicture::Show(slot, on[s - 1][k - 1]);
            if (auto* box = slot ? slot->GetComponent<engine::Collider2D>() : nullptr) box->SetEnabled(on[s - 1][k - 1]);
        }
}

void FoodShelfManager::EmptySlotsOff() {
    // With two foods placed, k starts at 3. Just the mesh goes off; the collider stays as
    // SetSlotsOn left it.
    for (int s = 1; s <= kShelves; ++s)
        for (int k = Counter(s) + 1; k <= static_cast<int>(Shelf(s).size()); ++k) FoodPicture::Show(Slot(s, k), false);
}

// Moves a shelf's single food from slot 1 to slot 2 by copying its picture and its BuyFood's food,
// then swapping which mesh renders.
void FoodShelfManager::CentreLoneFoods() {
    for (int s = 1; s <= kShelves; ++s) {
        // The middle is slot 2 just on a shelf of exactly three.
        if (Shelf(s).size() != kSlotsPerShelf) continue;
        int off = 0;
        for (int k = 1; k <= kSlotsPerShelf; ++k) off += SlotShows(s, k) ? 0 : 1;
        // Two slots off and the first one on means a lone food; three off is an empty shelf and is
        // left alone.
        if (off != 2 || !SlotShows(s, 1)) continue;
        GameObject* first = Slot(s, 1);
        GameObject* middle = Slot(s, 2);
        auto* from = Mesh(first);
        auto* to = Mesh(middle);
        if (!from || !to) continue;
        // The middle slot may never have held a picture, so it may need a material before a
        // texture can be set.
        if (!to->material()) to->SetMaterial(std::make_shared<engine::Material>());
        to->material()->mainTexture = from->material() ? from->material()->mainTexture : nullptr;
        auto* buyFrom = first->GetComponent<BuyFood>();
        if (auto* buyTo = middle->GetComponent<BuyFood>()) buyTo->food = buyFrom ? buyFrom->food : nullptr;
        // From here SlotShows is false for slot 1 and true for slot 2, which is what the price
        // step goes by.
        from->SetEnabled(false);
        to->SetEnabled(true);
    }
}

void FoodShelfManager::ShowPricesAndIcons() {
    // Read once, so all nine slots agree even if the flag changes later.
    const bool videoReady = adsKovo::IMA_rewardVideo;
    for (int s = 1; s <= kShelves; ++s)
        for (int k = 1; k <= kSlotsPerShelf; ++k) {
            const SlotParts parts = Parts(s, k);
            const BuyFood* buy = Slot(s, k) ? Slot(s, k)->GetComponent<BuyFood>() : nullptr;
            // A rendering mesh is not enough: without a BuyFood holding a food there is no price
            // to show.
            const bool shows = SlotShows(s, k) && buy && buy->food;
            SetText(parts.price, shows ? std::to_string(buy->food->Price) : "");
            Show(parts.picture, shows);
            GameObject* badge = Child(parts.picture, kBadgeChild);
            if (!shows) {
                Show(badge, false);
                continue;
            }
            const BuyFood::Currency currency = BuyFood::CurrencyOf(buy->food->ID);
            const bool badgeShown = currency == BuyFood::Currency::VideoOrDiamonds && videoReady;
            Show(badge, badgeShown);
            // The badge stands in for the currency icon, so the icon's sprite is left as it was.
            if (badgeShown) continue;
            auto* icon = Child(parts.picture, kIconChild);
            auto* sprite = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
            // Whatever is not sold for coins gets the diamond, including a video food while no
            // video is ready.
            if (sprite) sprite->sprite = currency == BuyFood::Currency::Coins ? CoinSlika : dijamantSlika;
        }
}

// Pairs labels and foods by position, not by slot, and stops at the shorter list. A null food
// leaves its label unchanged.
void FoodShelfManager::ShowPotionPrices() {
    if (!PotionCene) return;
    const auto labels = PotionCene->GetComponentsInChildren<engine::TextMesh>(true);
    for (std::size_t n = 0; n < labels.size() && n < _food.size(); ++n)
        if (_food[n]) labels[n]->text = std::to_string(_food[n]->Price);
}

void FoodShelfManager::RestoreLabels() {
    for (int s = 1; s <= kShelves; ++s)
        for (int k = 1; k <= kSlotsPerShelf; ++k) SetText(Parts(s, k).restors, "+" + std::to_string(Restors(s)) + "%");
}

void FoodShelfManager::Holders(bool shown) {
    for (int s = 1; s <= kShelves; ++s)
        for (int k = 1; k <= kSlotsPerShelf; ++k) {
            Show(Parts(s, k).priceHolder, shown);
            Show(Parts(s, k).restorHolder, shown);
        }
}

void FoodShelfManager::PricePictures(bool shown) {
    for (int s = 1; s <= kShelves; ++s)
        for (int k = 1; k <= kSlotsPerShelf; ++k) Show(Parts(s, k).picture, shown);
}

// Looks for the base Renderer type; a missing backdrop or renderer is skipped.
void FoodShelfManager::Backdrop(const char* material) {
    auto* renderer = Background ? Background->GetComponent<engine::Renderer>() : nullptr;
    if (renderer) renderer->SetSharedMaterial(engine::MaterialLibrary::Load(material));
}

void FoodShelfManager::ShowSackIcon() {
    if (InventoryManagerDzak* sacks = Managers::InventoryDzak) sacks->PrikaziIkonicu();
}

void FoodShelfManager::NextShelf() {
    ResetCounters();
    // Wraps from 6 to 0.
    _foodTypeIndex = _foodTypeIndex >= kCategories - 1 ? 0 : _foodTypeIndex + 1;
    AddFood(_foodTypeIndex);
}

void FoodShelfManager::PreviousShelf() {
    ResetCounters();
    // Wraps from 0 to 6.
    _foodTypeIndex = _foodTypeIndex <= 0 ? kCategories - 1 : _foodTypeIndex - 1;
    AddFood(_foodTypeIndex);
}

// Category 3 has lock level 0, so the lock panel is hidden whatever the player's level.
void FoodShelfManager::GoToHrana() {
    Show(Njiva, false);
    ResetCounters();
    _foodTypeIndex = kFirstFoodIndex;
    AddFood(_foodTypeIndex);
}

// Switches objects without touching _foodTypeIndex or the counters, so the arrows go on from the
// category shown last.
void FoodShelfManager::GoTODzakcici() {
    ShowSackIcon();
    Show(ZakljucanoPanel, false);
    Show(Fruits, true);
    Show(Vegetables, false);
    Holders(false);
    Backdrop(kPotions);
}

// Loads the sacks into _dzak and sets the title; no slot or view changes. A bad index keeps the
// former list.
void FoodShelfManager::AddDzak(int dzakTypeIndex) {
    if (dzakTypeIndex < 0 || dzakTypeIndex >= static_cast<int>(dzakTypes.size())) {
        engine::Log::Warning("supermarket has no sack category " + std::to_string(dzakTypeIndex));
        return;
    }
    const std::string& kind = dzakTypes[static_cast<std::size_t>(dzakTypeIndex)];
    SetText(FoodTypeDisplay, Title(kind));
    const DatabaseManager* catalogue = Managers::Database;
    _dzak = catalogue ? catalogue->GetDzakList(kind) : DzakList{};
}

void FoodShelfManager::DestroyFoodFromCart() {
    for (GameObject* copy : foodInCart)
        if (copy) GameObject::Destroy(copy);
    // Clearing the list keeps pointers to destroyed copies from being used on the next call.
    foodInCart.clear();
}

// The strings are the names the methods are registered under, so they must stay as they are if a
// method is renamed.
const engine::MethodTable& FoodShelfManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<FoodShelfManager>()
                                                 .Add("AddFood", &FoodShelfManager::AddFood)
                                                 .Add("NextShelf", &FoodShelfManager::NextShelf)
                                                 .Add("PreviousShelf", &FoodShelfManager::PreviousShelf)
                                                 .Add("GoToHrana", &FoodShelfManager::GoToHrana)
                                                 .Add("GoTODzakcici", &FoodShelfManager::GoTODzakcici)
                                                 .Add("AddDzak", &FoodShelfManager::AddDzak)
                                                 .Add("DestroyFoodFromCart", &FoodShelfManager::DestroyFoodFromCart);
    return table;
}
