#pragma once
#include "engine/core/Behaviour.h"

// Potion packs: fixed numbers of potions into the food inventory, nothing charged, saved
// after adding.
class Buying : public engine::Behaviour {
public:
    void MaxPotions();
    void Energy();
    void Food();
    void SleepPotions();
    // The four packs in that order.
    void Buyui();
    void BuyGame();
    const engine::MethodTable& Methods() const override;

    // The packs' identifiers as they are added (a catalogue food's letters in another case:
    // the inventory takes them as that food).
    static constexpr const char* kMax = "Food-potions-3-Max-Potion";
    static constexpr const char* kEnergy = "Food-potions-1-Energy-Potion";
    static constexpr const char* kHungry = "Food-potions-2-Hungry-Potion";
    static constexpr const char* kSleep = "Food-potions-4-Sleep-Potion";

private:
    static void Pack(const char* id, int units);
};
