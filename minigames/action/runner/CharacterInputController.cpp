/*
 * Turns single-finger swipes into lane changes, jumps and slides, and moves the runner's collider
 * accordingly each frame. Jumps and slides are measured in distance along the track: the start
 * distance is stored, and Update compares it with the current one to find the progress and the
 * end. Lane changes only set a target position, which Update approaches gradually. Init resets
 * position, lane and life, Begin readies the collider and empties the list of running power-ups,
 * and End ends and destroys those still in it.
 */
#include "minigames/action/runner/CharacterInputController.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/RunnerLayers.h"
#include "minigames/action/runner/TrackManager.h"

using engine::GameObject;
using engine::Input;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

// Makes these methods callable by name, on top of those of Behaviour. The strings are the lookup
// keys, so renaming one breaks whoever calls by the old name.
const engine::MethodTable& CharacterInputController::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<CharacterInputController>(Behaviour::Methods())
                                                 .Add("CheatInvincible", &CharacterInputController::CheatInvincible)
                                                 .Add("UseInventory", &CharacterInputController::UseInventory)
                                                 .Add("Jump", &CharacterInputController::Jump)
                                                 .Add("Slide", &CharacterInputController::Slide)
                                                 .Add("ChangeLane", &CharacterInputController::ChangeLane);
    return table;
}

void CharacterInputController::Awake() { m_Audio = GetComponent<engine::AudioSource>(); }

void CharacterInputController::Init() {
    transform().SetPosition(k_StartingPosition);
    // Zero is the target of the middle lane: ChangeLane computes (1 - 1) * laneOffset for lane 1,
    // so this agrees with k_StartingLane.
    m_TargetPosition = Vector3::zero();
    m_CurrentLane = k_StartingLane;
    characterCollider->transform().SetLocalPosition(Vector3::zero());
    m_CurrentLife = maxLife;
    const int layer = engine::LayerMask::NameToLayer(RunnerLayers::kObstacleName);
    // Turns the layer's index into a bit mask for the raycast, so index 9 gives 512. An unknown
    // layer gives an empty mask, since a negative shift is undefined.
    m_ObstacleLayer = layer >= 0 ? 1 << layer : 0;
}

void CharacterInputController::Begin() {
    if (character && character->animator) character->animator->SetBool(s_DeadHash, false);
    characterCollider->Init();
    // Only drops the pointers. Ending the power-ups and destroying their objects is the work of
    // CleanConsumable, which End calls.
    m_ActiveConsumables.clear();
}

void CharacterInputController::End() { CleanConsumable(); }

// Ended runs before Destroy because it still needs the power-up's fields, and the list is cleared
// last because Ended walks through it to find the others.
void CharacterInputController::CleanConsumable() {
    for (Consumable* c : m_ActiveConsumables) {
        c->Ended(*this);
        GameObject::Destroy(&c->gameObject());
    }
    m_ActiveConsumables.clear();
}

void CharacterInputController::StartRunning() {
    if (!character || !character->animator) return;
    character->animator->Play(s_RunStartHash);
    character->animator->SetBool(s_MovingHash, true);
}

void CharacterInputController::StopMoving() {
    trackManager->StopMove();
    if (character && character->animator) character->animator->SetBool(s_MovingHash, false);
}

// Ignored during a jump, so there is no double jump. A slide is cut short first, which also takes
// the collider out of its slide state.
void CharacterInputController::Jump() {
    if (m_Jumping || !trackManager || !character) return;
    if (m_Sliding) StopSliding();
    // The jump grows longer with speed: a jumpLength of 2 at a speedRatio of 0.5 gives 3.
    const float correctJumpLength = jumpLength * (1.f + trackManager->speedRatio());
    m_JumpStart = trackManager->worldDistance();
    if (character->animator) {
        // Fits the animation to the time the jump takes. At speed 10 and length 3 the value is 10
        // / 3 * 0.6 = 2.
        character->animator->SetFloat(s_JumpingSpeedHash, trackManager->speed() / correctJumpLength * k_TrackSpeedToJumpAnimSpeedRatio);
        character->animator->SetBool(s_JumpingHash, true);
    }
    if (m_Audio && character->jumpSound) m_Audio->PlayOneShot(character->jumpSound);
    m_Jumping = true;
}

// Unlike Jump, which may interrupt a slide, this does nothing during a jump. Update ends the slide
// through StopSliding once its length is covered.
void CharacterInputController::Slide() {
    if (m_Sliding || m_Jumping || !trackManager || !character) return;
    const float correctSlideLength = slideLength * (1.f + trackManager->speedRatio());
    m_SlideStart = trackManager->worldDistance();
    if (character->animator) {
        // Slides set the same speed parameter as jumps, here from the slide's length.
        character->animator->SetFloat(s_JumpingSpeedHash, trackManager->speed() / correctSlideLength * k_TrackSpeedToJumpAnimSpeedRatio);
        character->animator->SetBool(s_SlidingHash, true);
    }
    if (m_Audio && slideSound) m_Audio->PlayOneShot(slideSound);
    m_Sliding = true;
    characterCollider->Slide(true);
}

void CharacterInputController::StopSliding() {
    if (!m_Sliding) return;
    if (character && character->animator) character->animator->SetBool(s_SlidingHash, false);
    m_Sliding = false;
    characterCollider->Slide(false);
}

// Takes -1 for left and 1 for right. From lane 1, direction 1 gives lane 2 and x = laneOffset;
// another step right would be lane 3 and is ignored, leaving the current target as it was.
void CharacterInputController::ChangeLane(int direction) {
    if (!trackManager || !trackManager->isMoving()) return;
    const int target = m_CurrentLane + direction;
    if (target < 0 || target > 2) return;
    m_CurrentLane = target;
    m_TargetPosition = Vector3(static_cast<float>(m_CurrentLane - 1) * trackManager->laneOffset, 0, 0);
}

void CharacterInputController::UseInventory() {
    if (inventory && inventory->CanBeUsed(*this)) {
        Consumable* held = inventory;
        // The slot is emptied before use, because UseConsumable destroys the object when one of
        // its type is already running, and inventory would then point to it.
        inventory = nullptr;
        UseConsumable(held);
    }
}

// Keeps at most one running power-up of each type in the list it adds to. A second one restarts
// the first one's time and is itself destroyed without being started.
void CharacterInputController::UseConsumable(Consumable* c) {
    if (auto* audio = characterCollider->audio(); audio && powerUpUseSound) audio->PlayOneShot(powerUpUseSound);
    for (Consumable* active : m_ActiveConsumables)
        if (active->GetConsumableType() == c->GetConsumableType()) {
            active->ResetTime();
            GameObject::Destroy(&c->gameObject());
            return;
        }
    c->gameObject().SetParent(&gameObject(), false);
    c->gameObject().SetActive(false);
    // Entered in the list before Started runs, so consumables() already holds it by then.
    m_ActiveConsumables.push_back(c);
    c->Started(*this);
}

// Acts as soon as the finger has moved far enough, without waiting for it to lift, and then clears
// m_IsSwiping, so one touch gives at most one move. With no finger or several, nothing is read and
// the swipe state stays.
void CharacterInputController::ReadSwipe() {
    if (Input::touchCount() != 1) return;
    const engine::Touch touch = Input::GetTouch(0);
    if (m_IsSwiping) {
        const float width = static_cast<float>(engine::Application::screenWidth());
        Vector2 diff = touch.position - m_StartingTouch;
        // Both axes are divided by the width, so a pixel counts the same in each direction. On a
        // screen 1000 wide, a move of (30, 12) becomes (0.03, 0.012), which is over the minimum
        // and mostly sideways: ChangeLane(1).
        diff = Vector2(diff.x / width, diff.y / width);
        if (diff.magnitude() > k_MinSwipeLength) {
            if (std::abs(diff.y) <= std::abs(diff.x))
                ChangeLane(diff.x >= 0 ? 1 : -1);
            else if (diff.y >= 0)
                Jump();
            else
                Slide();
            if (m_Audio && slideSound) m_Audio->PlayOneShot(slideSound);
            m_IsSwiping = false;
        }
    }
    if (touch.phase == engine::TouchPhase::Began) {
        m_IsSwiping = true;
        m_StartingTouch = touch.position;
    } else if (touch.phase == engine::TouchPhase::Ended) {
        m_IsSwiping = false;
    }
}

void CharacterInputController::Update() {
    ReadSwipe();
    // Swipes are read before this check, since the moves they start test trackManager themselves.
    if (!trackManager || !characterCollider) return;

    if (m_Sliding) {
        // The length is worked out anew each frame from the current speed. With a slideLength of 2
        // and a speedRatio of 0.5 it is 3, so a slide begun at distance 100 ends at 103.
        const float correctSlideLength = slideLength * (1.f + trackManager->speedRatio());
        if ((trackManager->worldDistance() - m_SlideStart) / correctSlideLength >= 1.f) StopSliding();
    }

    engine::Transform& colliderTransform = characterCollider->transform();
    Vector3 verticalTarget = m_TargetPosition;
    if (m_Jumping) {
        if (trackManager->isMoving()) {
            const float correctJumpLength = jumpLength * (1.f + trackManager->speedRatio());
            const float ratio = (trackManager->worldDistance() - m_JumpStart) / correctJumpLength;
            if (ratio >= 1.f) {
                m_Jumping = false;
                if (character && character->animator) character->animator->SetBool(s_JumpingHash, false);
            } else {
                // Half a sine wave over the jump: 0 at the start, the full jumpHeight at ratio
                // 0.5, and back to 0 at ratio 1.
                verticalTarget.y = std::sin(ratio * std::numbers::pi_v<float>) * jumpHeight;
            }
        } else if (!engine::AudioListener::pause()) {
            // With the track stopped, distance no longer advances and could not finish the jump,
            // so the target height is lowered by time instead. While audio is paused the jump
            // stays pending.
            verticalTarget.y = engine::Mathf::MoveTowards(colliderTransform.localPosition().y, 0.f, k_GroundingSpeed * Time::deltaTime());
            if (verticalTarget.y == 0.f) {
                m_Jumping = false;
                if (character && character->animator) character->animator->SetBool(s_JumpingHash, false);
            }
        }
    }
    // One speed limit covers the sideways and the vertical movement together, so the collider
    // follows the sine curve only as fast as laneChangeSpeed allows.
    colliderTransform.SetLocalPosition(
        Vector3::MoveTowards(colliderTransform.localPosition(), verticalTarget, laneChangeSpeed * Time::deltaTime()));

    if (blobShadow) {
        // The ray starts one unit above the collider's position, so a surface at that height lies
        // below its origin.
        const Vector3 from = colliderTransform.position() + Vector3::up();
        if (auto hit = engine::Physics::Raycast(from, Vector3::down(), k_ShadowRaycastDistance, m_ObstacleLayer)) {
            blobShadow->transform().SetPosition(hit->point + Vector3::up() * k_ShadowGroundOffset);
        } else {
            // With no obstacle below, the shadow lies just above height 0, however high the
            // collider is.
            Vector3 shadow = colliderTransform.position();
            shadow.y = k_ShadowGroundOffset;
            blobShadow->transform().SetPosition(shadow);
        }
    }
}
