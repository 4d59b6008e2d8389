/*
 * Sells the food shown in a shelf slot when the slot is pressed. Buy decides whether the sale is
 * allowed and whether it takes coins, diamonds or a reward video. Charge then takes the price and
 * stores the food as one group of writes, and only after that does a copy appear in the cart.
 * While the first-launch key is missing the tutorial runs, and it sells one food, for coins.
 */
#include "kitchen/BuyFood.h"

#include <algorithm>
#include <array>

#include "base/PrefKeys.h"
#include "core/AudioManager.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "kitchen/EatFood.h"
#include "kitchen/FoodPicture.h"
#include "kitchen/FoodShelfManager.h"
#include "kitchen/InventoryManager.h"

using engine::GameObject;
using engine::PlayerPrefs;

// Id of the food a reward video was opened for, noted just before the video is shown because Buy
// returns without handing the food over.
std::string BuyFood::GledajVideo;

namespace {
constexpr const char* kLogBelowZero = "food price below 0: ";
constexpr const char* kCopyShader = "Standard";
const engine::Vector3 kCopyOffset{0, 0, 0.1f};

// A food found in neither list costs coins, so an id needs an entry only to be sold some other
// way.
constexpr std::array kDiamondFoods = {"food-potions-3-Max-Potion", "food-desserts-4-Honey", "food-desserts-1-Cake",
                                      "food-meals-6-Spare-Ribs", "food-fast-food-6-Pizza"};
constexpr std::array kVideoFoods = {"food-desserts-6-Pancakes", "food-desserts-3-Cup-Cake", "food-meals-8-Sushi",
                                    "food-meals-4-Salami",      "food-drinks-2-Ice-Tea",    "food-fast-food-7-Sandwich",
                                    "food-fast-food-4-Hamburger"};

template <std::size_t N>
bool Listed(const std::array<const char*, N>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* listed) { return id == listed; });
}

void Sound(void (AudioManager::*play)()) {
    if (AudioManager* audio = Managers::AudioUi) (audio->*play)();
}

// A missing object counts as hidden.
bool Shown(const GameObject* o) { return o && o->activeSelf(); }

// The video badge of the slot's price picture.
bool BadgeShown(const FoodShelfManager& shelf, const GameObject* slot) {
    // Slot numbers count from 1 and the picture table from 0: Slot(3, 2) pairs with
    // pictures[2][1], which is P3Slika2. An object that is none of the nine slots has no badge.
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= 3; ++k) {
            if (shelf.Slot(s, k) != slot) continue;
            GameObject* const pictures[3][3] = {{shelf.P1Slika1, shelf.P1Slika2, shelf.P1Slika3},
                                                {shelf.P2Slika1, shelf.P2Slika2, shelf.P2Slika3},
                                                {shelf.P3Slika1, shelf.P3Slika2, shelf.P3Slika3}};
            const GameObject* picture = pictures[s - 1][k - 1];
            const auto& children = picture ? picture->children() : decltype(picture->children()){};
            return Shown(picture) && children.size() > FoodShelfManager::kBadgeChild &&
                   Shown(children[FoodShelfManager::kBadgeChild].get());
        }
    return false;
}
} // namespace

BuyFood::Currency BuyFood::CurrencyOf(const std::string& id) {
    if (Listed(kDiamondFoods, id)) return Currency::Diamonds;
    if (Listed(kVideoFoods, id)) return Currency::VideoOrDiamonds;
    return Currency::Coins;
}

bool BuyFood::Shows() const { return food && FoodPicture::Shows(&gameObject()); }

void BuyFood::OnMouseDown() { Buy(); }

void BuyFood::Buy() {
    FoodShelfManager* shelf = Managers::FoodShelf;
    const bool locked = shelf && Shown(shelf->ZakljucanoPanel);
    const bool tutorial = !PlayerPrefs::HasKey(PrefKeys::kFirstLaunch);
    // The tutorial allows one purchase; further presses only sound the error until the
    // first-launch key exists.
    if (tutorial && EatFood::TutorijalKupio) return Sound(&AudioManager::ErrorFunc);
    // A locked shelf or a slot showing no food ignores the press without a sound.
    if (locked || !Shows()) return;
    const std::string id = food->ID;
    // A negative price would pass the balance test in Charge, so it is stopped here. Zero goes
    // through.
    if (food->Price < 0) return engine::Log::Warning(kLogBelowZero + id + " " + std::to_string(food->Price));

    bool diamonds = false;
    // The tutorial skips the currency choice and charges coins even for a listed food.
    if (!tutorial) {
        const Currency currency = CurrencyOf(id);
        // While IMA_rewardVideo is set, the press opens the video and ends here, with no charge
        // and no cart copy.
        if (currency == Currency::VideoOrDiamonds && adsKovo::IMA_rewardVideo) {
            GledajVideo = id;
            adsKovo::ShowRewardVide0(VideoRewards::kHrana);
            return;
        }
        // The badge promised a video: the food is not sold for diamonds meanwhile.
        if (currency == Currency::VideoOrDiamonds && shelf && BadgeShown(*shelf, &gameObject()))
            return Sound(&AudioManager::ErrorFunc);
        diamonds = currency != Currency::Coins;
    }
    if (!Charge(diamonds, food->Price)) return Sound(&AudioManager::ErrorFunc);
    // Set only after a successful charge, so a refused tutorial purchase can be tried again.
    if (tutorial) EatFood::TutorijalKupio = true;
    CartCopy();
    Sound(&AudioManager::Click1Func);
}

bool BuyFood::Charge(bool diamonds, int price) {
    CoinManager* coins = IfStarted(Managers::Coin);
    DiamantDisplay* gems = IfStarted(Managers::Diamant);
    InventoryManager* inventory = IfStarted(Managers::Inventory);
    // The inventory is needed either way, but only the manager of the chosen currency. Refusing
    // before the first write leaves balance and inventory untouched.
    if (!inventory || (diamonds ? !gems : !coins)) return false;
    const int balance = diamonds ? gems->value : coins->value;
    // An exact balance is enough: 50 buys a food priced 50.
    if (balance < price) return false;
    // Payment and food are written as one group, so that neither is stored without the other.
    PlayerPrefs::WriteTogether([&] {
        if (diamonds) {
            gems->RemoveCoins(price);
        } else {
            coins->RemoveCoins(price);
        }
        inventory->AddItem(food->ID);
        inventory->StoreItems();
    });
    PlayerPrefs::Save();
    return true;
}

void BuyFood::CartCopy() {
    FoodShelfManager* shelf = Managers::FoodShelf;
    // The sale is already saved by now, so a missing shelf or prefab costs only the copy in the
    // cart.
    foodInCartPrefab = shelf ? shelf->FoodInCartPrefab : nullptr;
    if (!foodInCartPrefab) return;
    _instantiatePosition = transform().position() + kCopyOffset;
    _instantiateRotation = transform().rotation();
    auto* slotMesh = gameObject().GetComponent<engine::MeshRenderer>();
    // A new material takes over the slot's values, so the shader change below leaves the slot's
    // own material as it was.
    _newFoodMaterial = std::make_shared<engine::Material>();
    if (slotMesh && slotMesh->material()) *_newFoodMaterial = *slotMesh->material();
    _newFoodMaterial->shader = kCopyShader;
    if (auto* mesh = foodInCartPrefab->GetComponent<engine::MeshRenderer>()) mesh->SetMaterial(_newFoodMaterial);
    _foodCopy = GameObject::Instantiate(*foodInCartPrefab, shelf->ObicanMarket);
    _foodCopy->SetActive(true);
    _foodCopy->transform().SetPosition(_instantiatePosition);
    _foodCopy->transform().SetRotation(_instantiateRotation);
    shelf->foodInCart.push_back(_foodCopy);
}

// Lets Buy be called by name, with the same effect as pressing the slot.
const engine::MethodTable& BuyFood::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<BuyFood>().Add("Buy", &BuyFood::Buy);
    return table;
}
