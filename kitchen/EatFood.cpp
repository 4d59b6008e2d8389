/*
 * Decides what a released food does at the mouth. OnTriggerStay acts only while
 * DragFood::KliknutMis is up, finds the food's identifier, then sends potions to Drink and
 * catalogue foods to Eat. Eat lowers KliknutMis, raises Smanjuj so that DragFood shrinks the food,
 * and starts HranaMars to hide it; Drink hides the potion at once. Hiding is the signal back:
 * DragFood::Cekaj treats a plate food that no longer shows as used up.
 */
#include "kitchen/EatFood.h"

#include <algorithm>
#include <array>

#include "base/DatabaseManager.h"
#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "kitchen/DragFood.h"
#include "kitchen/FoodPicture.h"
#include "kitchen/InventoryManager.h"
#include "pet/EatManager.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"

using engine::GameObject;

namespace {
constexpr const char* kLogTriggered = "Triggered, clo name: ";
constexpr const char* kLogRestore = "Procenat";
constexpr float kFull = 95.f;
constexpr float kTop = 100.f;
constexpr int kTutorialMeal = 50;
constexpr double kHideAfter = 0.04;
// The pet's taste: desserts it likes (1), vegetables it does not (2), anything else (0).
constexpr int kLikes = 1;
constexpr int kDislikes = 2;
constexpr int kPlain = 0;
constexpr std::array kDesserts = {"food-desserts-1-Cake",      "food-desserts-2-Cookies",  "food-desserts-3-Cup-Cake",
                                  "food-desserts-4-Honey",     "food-desserts-5-Ice-Cream", "food-desserts-6-Pancakes",
                                  "food-desserts-7-Strawberry-Ice-Cream"};
constexpr std::array kVegetables = {"food-vegetables-5-Onion", "food-vegetables-7-Pumpkin", "food-vegetables-3-Carrots",
                                    "food-vegetables-4-Corn",  "food-vegetables-6-Pappers", "food-vegetables-8-Tomato"};

template <std::size_t N>
bool Listed(const std::array<const char*, N>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* listed) { return id == listed; });
}

PlayerManager* Player() { return Managers::Player; }

// Value, slider and text are set together so that the display agrees with the meter.
void SetFull(NeedMeter* meter) {
    if (!meter) return;
    meter->value = kTop;
    if (meter->slid) meter->slid->SetValue(kTop);
    meter->SetPercentageText();
}

// A missing meter counts as full, so no potion is spent on it, and without an eat meter ordinary
// food is refused.
float ValueOf(const NeedMeter* meter) { return meter ? meter->value : kTop; }

void Hide(GameObject& plateFood) { FoodPicture::Show(&plateFood, false); }
} // namespace

void EatFood::Start() {
    _anim = Player() ? Player()->anim : nullptr;
    if (const DatabaseManager* catalogue = Managers::Database) _food = catalogue->allFoodList;
}

void EatFood::OnTriggerStay(engine::Collider& other) {
    if (!DragFood::KliknutMis) return;
    GameObject& object = other.gameObject();
    engine::Log::Info(kLogTriggered + object.name());
    if (!object.CompareTag(kFoodTag)) return;
    PlayerManager* player = Player();
    if (!player) return;
    // Read again because the player may not have existed yet when Start ran.
    _anim = player->anim;
    const bool tutorial = !engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch);
    if (tutorial && _anim) {
        _anim->SetInteger(PetVocabulary::kSpava, 1);
        _anim->SetInteger(PetVocabulary::kGladan, 0);
    }
    // The food the plate was filled with, whether or not its picture was found.
    _eatFoodID = Managers::Inventory ? Managers::Inventory->FoodOn(&object) : std::string();
    // With no identifier from the inventory, the name of the picture's texture stands in for it.
    if (_eatFoodID.empty()) _eatFoodID = FoodPicture::Name(&object);
    const float fullness = ValueOf(player->eat);

    if (_eatFoodID == kMaxPotion) {
        // One meter below 100 is enough: 100, 100 and 80 still uses the potion, and all three end
        // at 100.
        if (fullness < kTop || ValueOf(player->wc) < kTop || ValueOf(player->play) < kTop)
            Drink(object, {player->eat, player->wc, player->play});
    } else if (_eatFoodID == kEnergyPotion) {
        if (ValueOf(player->play) < kTop) Drink(object, {player->play});
    } else if (_eatFoodID == kHungryPotion) {
        // The limit here is 95, not 100: at fullness 96 this potion is left alone, while the max
        // potion would still be taken.
        if (fullness < kFull) Drink(object, {player->eat});
    } else if (_eatFoodID == kSleepPotion) {
        // No effect at the mouth: it glides back.
    } else if (fullness >= kFull) {
        if (_anim) _anim->Play(DragFood::kRefuses);
    } else {
        // Start leaves the list empty when there was no catalogue yet, so it is fetched at the
        // first meal instead.
        if (_food.empty() && Managers::Database) _food = Managers::Database->allFoodList;
        // Eat lowers KliknutMis, so testing it for each entry keeps an identifier listed twice
        // from being eaten twice.
        for (const auto& food : _food)
            if (food && food->ID == _eatFoodID && DragFood::KliknutMis) Eat(*food);
    }
}

// Relies on OnTriggerStay having checked that a player exists. During the tutorial the food's own
// restore value is ignored, and the meal is recorded in the preferences and flushed at once.
void EatFood::Eat(const Food& food) {
    EatManager* eat = Player()->eat;
    if (engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) {
        if (eat) eat->IncEatValue(food.Restors);
        engine::Log::Info(std::to_string(food.Restors) + kLogRestore);
    } else {
        daljepojeo = 1;
        engine::PlayerPrefs::SetInt(PrefKeys::kJeo, 1);
        engine::PlayerPrefs::Save();
        if (eat) eat->IncEatValue(kTutorialMeal);
    }
    // Lowered at once, because the trigger keeps reporting while the food stays in the mouth and
    // one release must feed only once.
    DragFood::KliknutMis = false;
    DragFood::Smanjuj = true;
    StartCoroutine(kHranaMars);
    if (_anim) {
        // Cake gives 1, Corn gives 2 and a food in neither list 0. The value is set before the
        // chewing state starts.
        const int taste = Listed(kDesserts, food.ID) ? kLikes : Listed(kVegetables, food.ID) ? kDislikes : kPlain;
        _anim->SetInteger(PetVocabulary::kJedelepo, taste);
        _anim->Play(kChews);
    }
}

// Null meters are skipped by SetFull. Unlike Eat, this starts no shrinking and no HranaMars, as
// the potion is hidden within the call.
void EatFood::Drink(GameObject& potion, std::initializer_list<NeedMeter*> meters) {
    for (NeedMeter* meter : meters) SetFull(meter);
    Hide(potion);
    if (_anim) _anim->Play(kChews);
}

engine::Routine EatFood::HranaMars() {
    // Looked up before the wait, while HranaKoja still names the eaten food; another press could
    // change it. The object may also be destroyed during the wait, hence the test after it.
    tmp = GameObject::Find(DragFood::HranaKoja);
    co_await engine::Seconds(kHideAfter);
    if (tmp && !tmp->destroyed()) Hide(*tmp);
    DragFood::Smanjuj = false;
}

const engine::MethodTable& EatFood::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<EatFood>().AddRoutine(kHranaMars, &EatFood::HranaMars);
    return table;
}
