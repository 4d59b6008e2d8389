#pragma once
#include "minigames/action/runner/Consumable.h"

// One life more, or 10 coins when the runner already has all three.
class ExtraLife : public Consumable {
public:
    ConsumableType GetConsumableType() const override { return ConsumableType::EXTRALIFE; }
    std::string GetConsumableName() const override { return "Life"; }
    int GetPrice() const override { return 2000; }
    int GetPremiumCost() const override { return 5; }
    bool CanBeUsed(CharacterInputController& c) override;
    void Started(CharacterInputController& c) override;

    static constexpr int k_MaxLives = 3;
    static constexpr int k_CoinValue = 10;
};
