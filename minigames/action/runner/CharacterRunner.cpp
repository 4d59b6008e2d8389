/*
 * Shows one of a character's accessories at a time, and points a cloned character at its own
 * parts.
 */
#include "minigames/action/runner/CharacterRunner.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "minigames/action/runner/CharacterAccessories.h"

void CharacterRunner::SetupAccesory(int index) {
    for (std::size_t i = 0; i < accessories.size(); ++i)
        accessories[i]->gameObject().SetActive(static_cast<int>(i) == index);
}

// Replaces the pointers with what the clone map gives for them, so that a copy does not drive the
// template's animator or accessories.
void CharacterRunner::OnInstantiated(const engine::CloneMap& map) {
    animator = map.Map(animator);
    for (auto*& a : accessories) a = map.Map(a);
}
