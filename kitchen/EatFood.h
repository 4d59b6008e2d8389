#pragma once
#include <string>

#include "base/Food.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}
class NeedMeter;

// The pet's mouth trigger (the pet's "eatCollider", on while a food is held): a plate food
// let go over it is eaten while the pet is not full (fullness below 95). A catalogue food
// raises fullness by its restore value (50 during the tutorial); a potion sets its meters
// to 100 when one is below. The eaten plate food hides, which uses up the unit the plate
// held. Anything else glides back.
//
// Log lines: "Triggered, clo name: <object>" (a let-go object in the mouth), "<restore>
// Procenat" (a food eaten after the tutorial).
class EatFood : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    // Hides the eaten plate food after a moment.
    engine::Routine HranaMars();
    const engine::MethodTable& Methods() const override;

    FoodList _food;
    std::string _eatFoodID;
    engine::Animator* _anim = nullptr;
    engine::GameObject* tmp = nullptr;

    // 1 once the pet ate during the tutorial.
    static inline int daljepojeo = 0;
    // The tutorial's one food purchase is done.
    static inline bool TutorijalKupio = false;

    static constexpr const char* kFoodTag = "food";
    static constexpr const char* kHranaMars = "HranaMars";
    static constexpr const char* kChews = "Zvace";
    static constexpr const char* kMaxPotion = "food-potions-3-Max-Potion";
    static constexpr const char* kEnergyPotion = "food-potions-1-Energy-Potion";
    static constexpr const char* kHungryPotion = "food-potions-2-Hungry-Potion";
    static constexpr const char* kSleepPotion = "food-potions-4-Sleep-Potion";

private:
    void Eat(const Food& food);
    void Drink(engine::GameObject& potion, std::initializer_list<NeedMeter*> meters);
};
