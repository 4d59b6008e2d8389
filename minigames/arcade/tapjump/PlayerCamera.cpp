/*
 * Sets the camera's height on each physics step from the ball's shared state, easing toward a
 * stored target that changes only on a climb or a death.
 */
#include "minigames/arcade/tapjump/PlayerCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "minigames/arcade/tapjump/playerController.h"

using State = playerController::playerStates;

void PlayerCamera::Start() { thisTrans = &transform(); }

void PlayerCamera::FixedUpdate() {
    if (!playerTransform || !thisTrans) return;
    const float ball = playerTransform->position().y;
    switch (playerController::currentState) {
    case State::dead:
        targetToReach = std::max(ball, kLowest);
        thisTrans->SetPosition({0, targetToReach, kDepth});
        return;
    case State::alive:
        // Small hops are ignored: after a target of 4, a ball at 5.5 changes nothing, while 6.1
        // becomes the new target.
        if (ball - lastPlayerPosition > kFollowStep) targetToReach = lastPlayerPosition = ball;
        [[fallthrough]];
    case State::idle:
        // Covers a tenth of the remaining way per step by default: from 0 toward 5 it reaches 0.5,
        // then 0.95.
        thisTrans->SetPosition({0, engine::Mathf::Lerp(thisTrans->position().y, targetToReach, lerpSpeed), kDepth});
        return;
    }
}
