/*
 * Steers one arrow from flight to its end. Update turns it along its velocity until
 * OnCollisionEnter finds the catcher, which brings the next arrow at once, or the target, where
 * HitTarget pays a coin, freezes the arrow and reports the points to the bow. collisionOccurred
 * then switches Update to fading, and the next arrow is asked for when alpha runs out.
 */
#include "minigames/action/bow/rotateArrow.h"

#include <cmath>
#include <string>

#include "base/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "minigames/action/bow/RisingText.h"
#include "minigames/action/bow/bowAndArrow.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
constexpr float kDegrees = 57.29578f;
constexpr engine::Vector3 kTextOffset{-1, 1, 0};
constexpr const char* kTextName = "rt";

// The bands of the target: a hit strictly between the bounds earns the points.
struct Band {
    int points;
    float above, below;
};
constexpr Band kBands[] = {
    {50, -0.53f, 0.34f},       {40, -0.76f, 0.6095f},    {30, -1.021649f, 0.9470826f},
    {20, -1.45483f, 1.36906f}, {10, -1.48691f, 1.48557f},
};
} // namespace

// The bands are nested and listed from the inside out, so the first match is the highest. A hit at
// 0.5 is outside 0.34 but inside 0.6095 and earns 40; one on or beyond the last bounds earns 0.
int rotateArrow::PointsFor(float d) {
    for (const Band& b : kBands)
        if (d > b.above && d < b.below) return b.points;
    return 0;
}

void rotateArrow::Start() {
    CoinsNumber = PlayerPrefs::GetInt(PrefKeys::kCircleCoins, CoinsNumber);
    alpha = 1.f;
    life_loss = 0.5f;
}

void rotateArrow::Update() {
    auto* body = GetComponent<engine::Rigidbody>();
    // A resting body has no direction to point along, and a kinematic one is stuck and keeps its
    // angle.
    if (body && !body->isKinematic() && body->velocity().sqrMagnitude() > 0.f) {
        const engine::Vector3 v = body->velocity();
        transform().SetEulerAngles({0, -std::atan2(v.z, v.x) * kDegrees, std::atan2(v.y, v.x) * kDegrees});
    }
    if (!collisionOccurred) return;
    alpha -= life_loss * engine::Time::deltaTime();
    if (auto* look = GetComponent<engine::Renderer>(); look && look->material())
        look->material()->color = engine::Color(color.r, color.g, color.b, alpha);
    if (alpha > 0.f) return;
    collisionOccurred = false;  // once
    if (bow)
        if (auto* game = bow->GetComponent<bowAndArrow>()) game->createArrow(true);
    GameObject::Destroy(&gameObject());
}

void rotateArrow::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    // Once stuck, a further contact only moves the arrow to the other object's x; it earns nothing
    // more.
    if (collisionOccurred) {
        const engine::Vector3 at = transform().position();
        transform().SetPosition({collision.gameObject->transform().position().x, at.y, at.z});
        return;
    }
    if (collision.gameObject->name() == kCatcher) {
        // false leaves the target in place after a miss.
        if (bow)
            if (auto* game = bow->GetComponent<bowAndArrow>()) game->createArrow(false);
        GameObject::Destroy(&gameObject());
        return;
    }
    if (collision.collider && collision.collider->name() == kTarget) HitTarget(collision);
}

void rotateArrow::HitTarget(const engine::Collision& collision) {
    CoinsNumber += 1;
    PlayerPrefs::SetInt(PrefKeys::kCircleCoins, CoinsNumber);
    PlayerPrefs::Save();
    if (auto* sound = GetComponent<engine::AudioSource>(); sound && targetHit) sound->PlayOneShot(targetHit);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({});
        body->SetIsKinematic(true);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    }
    // Starts the fade in Update and keeps later contacts from scoring.
    collisionOccurred = true;
    if (arrowHead) arrowHead->SetActive(false);
    const engine::Vector3 target = collision.gameObject->transform().position();
    // Only the height of the first contact counts; with no contact point the hit is taken as dead
    // centre, worth 50.
    const float d = collision.contacts.empty() ? 0.f : collision.contacts.front().point.y - target.y;
    const int points = PointsFor(d);
    RisingText::Show(risingText, kTextName, "+" + std::to_string(points), target + kTextOffset);
    if (bow)
        if (auto* game = bow->GetComponent<bowAndArrow>()) game->setPoints(points);
}
