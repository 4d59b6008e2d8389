/*
 * Swings two bars in mirror image around their resting x positions. OnEnable records those
 * positions and may draw a faster speed, Update applies a sine offset to them, and the ball's
 * passage starts the delay after which the motion ends.
 */
#include "minigames/arcade/tapjump/barController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "minigames/arcade/tapjump/playerController.h"

namespace {
// One pair in ten: a draw from -5 to 4 that gives 4.
constexpr int kDrawFrom = -5, kDrawTo = 5, kFast = 4;
constexpr float kFastFrom = 3.f, kFastTo = 5.f;
} // namespace

// Points each bar at the clone's own counterpart, so a copied pair does not move the template's
// bars.
void barController::OnInstantiated(const engine::CloneMap& map) {
    if (leftBar) leftBar = &map.Map(&leftBar->gameObject())->transform();
    if (rightBar) rightBar = &map.Map(&rightBar->gameObject())->transform();
}

void barController::OnEnable() {
    if (leftBar) Left_originalXPosition = leftBar->localPosition().x;
    if (rightBar) Right_originalXPosition = rightBar->localPosition().x;
    // The other nine draws leave the speed as set, 2 by default.
    if (engine::Random::Range(kDrawFrom, kDrawTo) == kFast) speed = engine::Random::Range(kFastFrom, kFastTo);
}

void barController::Update() {
    if (!moving_ || !leftBar || !rightBar) return;
    // With a divider of 2 the offset stays within half a unit. At d = 0.5 the left bar moves 0.5
    // to the right and the right bar 0.5 to the left, so the gap changes by a full unit.
    const float d = std::sin(engine::Time::timeSinceLevelLoad() * speed) / distanceDivider;
    leftBar->SetLocalPosition({Left_originalXPosition + d, leftBar->localPosition().y, 0});
    rightBar->SetLocalPosition({Right_originalXPosition - d, rightBar->localPosition().y, 0});
}

void barController::OnTriggerEnter2D(engine::Collider2D& other) {
    // The ball is recognised by a name containing the tag's text, not by the tag itself.
    if (other.gameObject().name().find(playerController::kTag) != std::string::npos) Invoke("stopMoving", kStopDelay);
}

// Update returns early from now on, so the bars freeze at their current offset instead of going
// back to rest.
void barController::stopMoving() { moving_ = false; }

const engine::MethodTable& barController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<barController>(Behaviour::Methods()).Add("stopMoving", &barController::stopMoving);
    return table;
}
