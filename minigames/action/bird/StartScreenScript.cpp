/*
 * Holds the bird with a gravity scale of 0 until the first tap or space key, then hides the
 * picture and sets the scale to 1. That scale is the only state used, so once it is 1 Update
 * returns early and later taps do nothing here.
 */
#include "minigames/action/bird/StartScreenScript.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/action/bird/BirdMove.h"

namespace {
engine::Rigidbody2D* Bird() {
    engine::GameObject* bird = engine::GameObject::FindWithTag(BirdMove::kTag);
    return bird ? bird->GetComponent<engine::Rigidbody2D>() : nullptr;
}
} // namespace

void StartScreenScript::Start() {
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(true);
    if (auto* body = Bird()) body->SetGravityScale(0.f);
}

void StartScreenScript::Update() {
    engine::Rigidbody2D* body = Bird();
    if (!body || body->gravityScale() != 0.f) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space) && !engine::Input::GetMouseButtonDown(0)) return;
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
    body->SetGravityScale(1.f);
}
