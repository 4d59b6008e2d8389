/*
 * Declares the x2 power-up, with its name and prices as constants and one id as its only state.
 */
#pragma once
#include "minigames/action/runner/Consumable.h"

// Doubles the score multiplier while it runs.
class Score2Multiplier : public Consumable {
public:
    ConsumableType GetConsumableType() const override { return ConsumableType::SCORE_MULTIPLAYER; }
    std::string GetConsumableName() const override { return "x2"; }
    int GetPrice() const override { return 750; }
    int GetPremiumCost() const override { return 0; }
    void Started(CharacterInputController& c) override;
    void Ended(CharacterInputController& c) override;

private:
    // Set by Started, used by Ended and then put back to 0.
    int m_ModifierId = 0;
};
