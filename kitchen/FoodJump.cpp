/*
 * Moves its object by blending three points with weights that change over one second, the last two
 * fixed in Start, and destroys it by its local height.
 */
#include "kitchen/FoodJump.h"

#include <algorithm>

#include "engine/time/Time.h"

using engine::Vector3;

void FoodJump::Start() {
    const Vector3 at = transform().localPosition();
    midPosition = at + Vector3{0, kRise, 0};
    endPosition = {kEndX, kEndY, at.z};
}

void FoodJump::Update() {
    time += engine::Time::deltaTime();
    // Held at 1 after the first second, where the weights are 0, 0 and 1 and the food sits on
    // endPosition.
    const float t = std::clamp(time, 0.f, 1.f);
    const Vector3 from = transform().localPosition();
    const float u = 1.f - t;
    transform().SetLocalPosition(from * (u * u) + midPosition * (2.f * u * t) + endPosition * (t * t));
    if (transform().localPosition().y < kGone) engine::GameObject::Destroy(&gameObject());
}
