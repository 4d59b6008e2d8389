/*
 * Makes the collider invincible, first for the duration, then through a flag held until Ended.
 */
#include "minigames/action/runner/Invincibility.h"

#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterInputController.h"

void Invincibility::Started(CharacterInputController& c) {
    Consumable::Started(c);
    c.characterCollider->SetInvincible(duration);
}

void Invincibility::Tick(CharacterInputController& c) {
    Consumable::Tick(c);
    // Renewed on each tick, so the flag returns if something else clears it.
    c.characterCollider->SetInvincibleExplicit(true);
}

void Invincibility::Ended(CharacterInputController& c) {
    Consumable::Ended(c);
    c.characterCollider->SetInvincibleExplicit(false);
}
