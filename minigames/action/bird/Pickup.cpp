/*
 * Replays the turn animation each time the pickup is enabled and, at the bird's first entry,
 * counts it through Count(), destroys it and clears `rightScript::brBombonica`, which had kept
 * leftScript from placing another.
 */
#include "minigames/action/bird/Pickup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/rightScript.h"

namespace {
constexpr const char* kLogNoAnimator = "Didn't find animator!";
} // namespace

void Pickup::Awake() {
    animator = gameObject().GetComponentInChildren<engine::Animator>();
    if (!animator) engine::Log::Error(kLogNoAnimator);
}

void Pickup::OnEnable() {
    if (animator) animator->Play(kTurn);
}

void Pickup::OnTriggerEnter2D(engine::Collider2D& other) {
    // Once `candy` is set, a second trigger before the destruction takes effect is not counted
    // again.
    if (candy || !other.CompareTag(BirdMove::kTag)) return;
    if (particle) particle->SetActive(true);
    if (animator) animator->Play(kTurn);
    candy = true;
    Count();
    engine::GameObject::Destroy(&gameObject());
    rightScript::brBombonica = 0;
}
