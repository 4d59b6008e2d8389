/*
 * Refuses use at c.maxLife, yet a start at k_MaxLives still pays out, in coins instead of a life.
 */
#include "minigames/action/runner/ExtraLife.h"

#include "minigames/action/runner/CharacterInputController.h"

bool ExtraLife::CanBeUsed(CharacterInputController& c) { return c.currentLife() != c.maxLife; }

void ExtraLife::Started(CharacterInputController& c) {
    Consumable::Started(c);
    if (c.currentLife() < k_MaxLives)
        c.currentLife() += 1;
    else
        c.coins() += k_CoinValue;
}
