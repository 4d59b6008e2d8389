#pragma once
#include <memory>
#include <string>

#include "base/Food.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
}

// A supermarket slot: pressing it buys one unit of its food into the food inventory. A
// food sells for coins or diamonds by a fixed rule on its identifier; seven diamond foods
// are given for a rewarded video instead while one is ready. A locked category and a slot
// showing no food sell nothing. During the tutorial exactly one purchase is possible,
// always for coins. A purchase writes the balance and "_items" together (a kill leaves
// both or neither) and flushes, and leaves a copy of the food in the cart.
//
// Log line: "food price below 0: <id> <price>" (nothing sold).
class BuyFood : public engine::Behaviour {
public:
    enum class Currency { Coins, Diamonds, VideoOrDiamonds };
    // What a food is sold for, by its identifier.
    static Currency CurrencyOf(const std::string& id);

    // The food a watch-a-video offer was opened for: one of it is paid when the video
    // comes back watched ("Hrana").
    static std::string GledajVideo;

    // The slot's food, set by the shelf fill; its Price is what is charged.
    std::shared_ptr<Food> food;
    engine::GameObject* foodInCartPrefab = nullptr;  // taken from the shelves at each purchase
    engine::GameObject* _foodCopy = nullptr;
    engine::Vector3 _instantiatePosition{};
    engine::Quaternion _instantiateRotation{};
    std::shared_ptr<engine::Material> _newFoodMaterial;

    void OnMouseDown() override;
    // The purchase, as a press of the slot makes it.
    void Buy();
    const engine::MethodTable& Methods() const override;

private:
    bool Shows() const;
    // Takes `price` of the currency, adds the food and saves both together; false when the
    // balance is short (nothing changes).
    bool Charge(bool diamonds, int price);
    void CartCopy();
};
