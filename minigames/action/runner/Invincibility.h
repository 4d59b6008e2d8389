/*
 * Gives the power-up its name and prices, and hooks into the start, tick and end of Consumable,
 * whose duration sets the collider's timed protection.
 */
#pragma once
#include "minigames/action/runner/Consumable.h"

// Obstacles do not hurt the runner while it runs.
class Invincibility : public Consumable {
public:
    ConsumableType GetConsumableType() const override { return ConsumableType::INVINCIBILITY; }
    std::string GetConsumableName() const override { return "Invincible"; }
    int GetPrice() const override { return 1500; }
    int GetPremiumCost() const override { return 5; }
    void Started(CharacterInputController& c) override;
    void Tick(CharacterInputController& c) override;
    void Ended(CharacterInputController& c) override;
};
