/*
 * Turns one clock's hand frame by frame and redraws its angle, speed, direction, size and colours
 * at random. Level play goes through Restart and survival through RandomSuvival; both draw a new
 * hand and leave the clock resting, and StartClock then makes it the active one. The looks
 * themselves are painted by clockData, which also holds the hand that Update turns.
 */
#include "minigames/arcade/clock/ClockControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "minigames/arcade/clock/GameManagerData.h"

using engine::Random;

namespace {
constexpr int kFullTurn = 360;
} // namespace

void ClockControl::Awake() { anima = GetComponent<engine::Animator>(); }

// Passes clockData's renderers through the map, so that a copied clock turns and tints its own
// parts.
void ClockControl::OnInstantiated(const engine::CloneMap& map) { clockData.Remap(map); }

void ClockControl::Update() {
    if (clockData.kim) clockData.kim->transform().Rotate({0, 0, _speed * engine::Time::deltaTime()});
}

void ClockControl::RandomAngle() {
    if (clockData.kim) {
        engine::Transform& hand = clockData.kim->transform();
        const engine::Vector3 e = hand.localEulerAngles();
        hand.SetLocalEulerAngles({e.x, e.y, static_cast<float>(Random::Range(0, kFullTurn))});
    }
    // The sign picks the direction, the range the pace: speed 4 with sign -1 and a factor of 1.5
    // gives -6 degrees a second.
    const float sign = Random::value() >= 0.5f ? 1.f : -1.f;
    _speed = speed * sign * Random::Range(randomSpeed.x, randomSpeed.y);
}

void ClockControl::RandomScale() {
    const float f = Random::Range(randomScale.x, randomScale.y);
    transform().SetLocalScale({f * scaleBegin.x, f * scaleBegin.y, scaleBegin.z});
}

void ClockControl::RandomSuvival(float deltaCenter, const engine::SpriteRenderer* backGroundColor) {
    const float o = Random::Range(-deltaCenter, deltaCenter);
    // The offset is added to the present position, so the caller has to place the clock first.
    transform().SetPosition(transform().position() + engine::Vector3{o, o, 0});
    RandomScale();
    RandomAngle();
    clockData.DeActiveLock();
    // Must follow DeActiveLock, which paints the hand in the level's colour; this replaces it with
    // the colour of the survival background.
    if (backGroundColor && clockData.colorData) clockData.SetCock(backGroundColor->color, clockData.colorData->Clock);
}

void ClockControl::Restart() {
    RandomAngle();
    clockData.DeActiveLock();
}

void ClockControl::StartClock() {
    if (anima) anima->SetTrigger(kStartTrigger);
    clockData.ActiveLock();
}

void ClockControl::DestroyClock() { gameObject().SetActive(false); }
