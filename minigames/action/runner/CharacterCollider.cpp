/*
 * Turns the runner's contacts into game effects by layer: coins and tokens go to the counters,
 * obstacles cost a life, and power-ups are handed to the controller. Each frame it also draws the
 * coins in magnetCoins toward the runner, and it reshapes the box for slides. A hit that leaves
 * lives starts a routine that holds m_Invincible and blinks through a global shader value. The
 * controller must be set before the first such contact, as it is used without a check.
 */
#include "minigames/action/runner/CharacterCollider.h"

#include <algorithm>

#include "base/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Shader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/Coin.h"
#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/Obstacle.h"

using engine::GameObject;
using engine::Vector3;

namespace {
const Vector3 k_SlidingColliderScale{1.f, 0.5f, 1.f};
const Vector3 k_NotSlidingColliderScale{1.f, 2.f, 1.f};
} // namespace

void CharacterCollider::Awake() {
    m_Collider = GetComponent<engine::BoxCollider>();
    m_Audio = GetComponent<engine::AudioSource>();
    if (m_Collider) m_StartingColliderHeight = m_Collider->bounds().size().y;
}

void CharacterCollider::Init() {
    if (koParticle) koParticle->SetActive(false);
    m_Invincible = false;
}

// Both ways move the centre by half of the halved height, which keeps the bottom edge in place:
// height 2 with centre 1 becomes height 1 with centre 0.5, and back. The calls must alternate,
// since each one works on the current size.
void CharacterCollider::Slide(bool sliding) {
    if (!m_Collider) return;
    Vector3 size = m_Collider->size();
    Vector3 center = m_Collider->center();
    if (sliding) {
        size = Vector3::Scale(size, k_SlidingColliderScale);
        center = center - Vector3::up() * (size.y * 0.5f);
    } else {
        center = center + Vector3::up() * (size.y * 0.5f);
        size = Vector3::Scale(size, k_NotSlidingColliderScale);
    }
    m_Collider->SetSize(size);
    m_Collider->SetCenter(center);
}

void CharacterCollider::Update() {
    const float step = k_MagnetSpeed * engine::Time::deltaTime();
    const Vector3 target = transform().position();
    // MoveTowards stops at the target, so a coin cannot overshoot the runner in a long frame.
    for (GameObject* coin : magnetCoins)
        coin->transform().SetPosition(Vector3::MoveTowards(coin->transform().position(), target, step));
}

void CharacterCollider::OnTriggerEnter(engine::Collider& other) {
    GameObject& o = other.gameObject();
    if (o.layer() == k_CoinsLayerIndex) {
        // Taken off the magnet list before it is freed or destroyed, because Update follows every
        // pointer in that list.
        std::erase(magnetCoins, &o);
        Coin* coin = o.GetComponent<Coin>();
        if (!coin) return;
        if (coin->isDiamond) {
            diamant += 1;
            // Writes the visit's whole count, not an increase: the third diamond stores 3.
            engine::PlayerPrefs::SetInt(PrefKeys::kRunnerDijamant, diamant);
            GameObject::Destroy(&o);
            controller->Diamant() += 1;
            if (m_Audio && diamondSnd) m_Audio->PlayOneShot(diamondSnd);
        } else if (coin->isPremium) {
            Novac += 1;
            engine::PlayerPrefs::SetInt(PrefKeys::kRunnerCoin, Novac);
            GameObject::Destroy(&o);
            controller->premium() += 1;
            if (m_Audio && premiumSound) m_Audio->PlayOneShot(premiumSound);
        } else {
            // Ordinary coins go back to the pool for reuse when there is one.
            if (Coin::coinPool)
                Coin::coinPool->Free(&o);
            else
                GameObject::Destroy(&o);
            controller->coins() += 1;
            if (m_Audio && coinSound) m_Audio->PlayOneShot(coinSound);
        }
    } else if (o.layer() == k_ObstacleLayerIndex) {
        // Returns before anything changes, so an obstacle met while immune stays whole and costs
        // no life.
        if (m_Invincible || controller->IsCheatInvincible()) return;
        controller->StopMoving();
        // Switched off at once, so the same obstacle cannot be hit again while its impact plays
        // out.
        other.SetEnabled(false);
        if (Obstacle* obstacle = o.GetComponent<Obstacle>())
            obstacle->Impacted();
        else
            GameObject::Destroy(&o);
        controller->currentLife() -= 1;
        CharacterRunner* character = controller->character;
        if (character && character->animator) character->animator->SetTrigger(s_HitHash);
        // Checked after the life is taken: going from 2 to 1 plays the hit sound and gives
        // immunity, going from 1 to 0 plays the death sound only.
        if (controller->currentLife() > 0) {
            if (m_Audio && character && character->hitSound) m_Audio->PlayOneShot(character->hitSound);
            SetInvincible();
        } else if (m_Audio && character && character->deathSound) {
            m_Audio->PlayOneShot(character->deathSound);
        }
    } else if (o.layer() == k_PowerupLayerIndex) {
        if (Consumable* c = o.GetComponent<Consumable>()) controller->UseConsumable(c);
    }
}

void CharacterCollider::SetInvincible(float time) { StartCoroutine(InvincibleTimer(time)); }

engine::Routine CharacterCollider::InvincibleTimer(float timer) {
    m_Invincible = true;
    float time = 0, lastBlink = 0, currentBlink = 1;
    // Clearing the flag through Init or SetInvincibleExplicit ends the blinking early, at the next
    // pass.
    while (time < timer && m_Invincible) {
        engine::Shader::SetGlobalFloat(s_BlinkingValueHash, currentBlink);
        co_await engine::NextFrame();
        time += engine::Time::deltaTime();
        lastBlink += engine::Time::deltaTime();
        // The value flips between 1 and 0 on the first frame past the period: with frames of 0.03
        // s that is the fourth, at 0.12 s.
        if (lastBlink > k_BlinkPeriod) {
            lastBlink = 0;
            currentBlink = 1 - currentBlink;
        }
    }
    // The value is global to the shaders, so it is set back to 0 whichever phase the blinking
    // stopped in.
    engine::Shader::SetGlobalFloat(s_BlinkingValueHash, 0);
    m_Invincible = false;
}
