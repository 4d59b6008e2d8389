/*
 * Moves the level list sideways so that it comes to rest on a page. OnEnable jumps to a page
 * without a glide; after that Update notes where a press begins, picks a target page on release
 * and lets MoveLerp glide there over the following frames. Positions run from 0 to the left, so
 * later pages have a smaller x.
 */
#include "minigames/arcade/clock/ScrollViewControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "minigames/arcade/clock/GameManagerData.h"

namespace {
constexpr int kLevelsPerPage = 20;
constexpr int kPages = 4;
constexpr float kArrived = 0.1f;
} // namespace

void ScrollViewControl::Awake() { _rectTran = &engine::RectTransform::Of(gameObject()); }

void ScrollViewControl::OnEnable() {
    if (!gameData) return;
    engine::Vector3 p = transform().localPosition();
    // Whole-number division: level 25 gives -25 / 20 = -1, so x = -800 with a delta of 800.
    p.x = static_cast<float>(delta * (-gameData->currenLevel / kLevelsPerPage));
    transform().SetLocalPosition(p);
}

void ScrollViewControl::Update() {
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        beginMouse = Input::mousePosition().x;
        // A new press stops a glide still under way.
        move = false;
    }
    if (Input::GetMouseButtonUp(0)) {
        const engine::Vector3 p = transform().localPosition();
        const float d = static_cast<float>(delta);
        // At or beyond either end no target is set, so the list is not snapped.
        if (p.x < 0 && p.x > -kPages * d) {
            // From x = -1000 with delta 800, the truncated page is -1. A release left of the press
            // goes on to -2 (x = -1600), otherwise the list returns to -1 (x = -800).
            const float k = std::trunc(p.x / d) - (Input::mousePosition().x < beginMouse ? 1.f : 0.f);
            newPosition = {k * d, p.y, p.z};
            move = true;
        }
    }
    if (move) MoveLerp();
}

void ScrollViewControl::MoveLerp() {
    const engine::Vector3 p = transform().localPosition();
    // A frame covers a share of the distance left, so the glide slows as it nears the page and is
    // ended within 0.1 units.
    if (std::fabs(newPosition.x - p.x) > kArrived)
        transform().SetLocalPosition(engine::Vector3::Lerp(p, newPosition, speedScroll * engine::Time::deltaTime()));
    else
        move = false;
}
