#pragma once
#include "minigames/action/runner/Consumable.h"

// Pulls the coins beside and ahead of the runner towards it.
class CoinMagnet : public Consumable {
public:
    ConsumableType GetConsumableType() const override { return ConsumableType::COIN_MAG; }
    std::string GetConsumableName() const override { return "Magnet"; }
    int GetPrice() const override { return 750; }
    int GetPremiumCost() const override { return 0; }
    void Tick(CharacterInputController& c) override;

    static constexpr int k_MaxCoins = 20;
};
