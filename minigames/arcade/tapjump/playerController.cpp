/*
 * Turns taps into upward pushes and contacts into the events the screens listen to. The static
 * currentState links it with the camera and the screens: the screens set it to alive, a collision
 * here sets it to dead, and taps count only in between.
 */
#include "minigames/arcade/tapjump/playerController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Tween.h"
#include "minigames/arcade/tapjump/SoundController.h"

namespace {
// Multiplies the adjustable force, so the default of 1 gives an impulse of 100.
constexpr float kForceScale = 100.f;
constexpr engine::Vector3 kTapSquash{0.06f, 0.06f, 0};
constexpr float kTapSquashSeconds = 1.7f;
constexpr engine::Vector3 kDeathShake{0.4f, 0, 0};
constexpr float kDeathShakeSeconds = 0.6f;
} // namespace

void playerController::Start() { thisTrans = &transform(); }

void playerController::Update() {
    if (engine::Input::GetMouseButtonDown(0) && currentState == playerStates::alive) {
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            body->AddForce({0, playerUpwardsForce * kForceScale}, engine::ForceMode2D::Impulse);
        engine::Tween::PunchScale(gameObject(), kTapSquash, kTapSquashSeconds, engine::Ease::Linear);
        currentState = playerStates::alive;
        if (SoundController::Static) SoundController::Static->PlayBallUp();
    }
    const engine::Vector3 at = thisTrans->position();
    // Runs in each state and keeps only the height, so sideways drift from physics does not build
    // up.
    thisTrans->SetPosition({0, at.y, 0});
}

void playerController::OnCollisionEnter2D(const engine::Collision& collision) {
    // The last test makes death happen once, even if the falling ball hits more bars.
    if (!collision.gameObject || !collision.gameObject->CompareTag(kEnemyTag) || currentState == playerStates::dead) return;
    // Set before the event is raised, so listeners already see the ball as dead.
    currentState = playerStates::dead;
    engine::Tween::PunchPosition(gameObject(), kDeathShake, kDeathShakeSeconds, engine::Ease::InOutBounce);
    PlayerDead.Raise(this);
    if (SoundController::Static) SoundController::Static->PlayGameOver();
}

void playerController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& trigger = other.gameObject();
    // A partial match, so a longer name containing the word counts too. The name given after
    // scoring does not contain it, so falling back through the trigger ends here.
    if (trigger.name().find(kScoreTrigger) == std::string::npos) return;
    IncreaseScore.Raise(this);
    // Each trigger counts once.
    trigger.SetName(kUsedTrigger);
}
