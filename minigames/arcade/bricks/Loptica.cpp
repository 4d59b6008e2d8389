/*
 * Keeps the ball at constant speed and responds to what it hits. A brick counts at the moment of
 * contact, while a coroutine removes it and plays its sound later.
 */
#include "minigames/arcade/bricks/Loptica.h"

#include "base/Currency.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Random.h"
#include "minigames/arcade/bricks/MainManager.h"
#include "minigames/arcade/bricks/kraj.h"

namespace {
constexpr float kLowestPitch = 0.8f, kHighestPitch = 1.45f;
} // namespace

void Loptica::Start() {
    audSrc = GetComponent<engine::AudioSource>();
    if (!LopticaJump) LopticaJump = GetComponent<engine::Rigidbody2D>();
}

void Loptica::Update() {
    // Collisions change the speed as well as the direction, so the length is reset every frame.
    if (LopticaJump) LopticaJump->SetVelocity(LopticaJump->velocity().normalized() * kSpeed);
}

void Loptica::OnCollisionEnter2D(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag(kraj::kBrickTag)) {
        MainManager::Pare = Currency::Add(MainManager::Pare, 1);
        Prepreka = other;
        // The coroutine gets its own reference, so another hit overwriting Prepreka during the
        // delay doesn't change which brick goes.
        StartCoroutine(Catch(other));
    } else if (other->CompareTag(kPaddleTag)) {
        PlayWithRandomPitch(bounceSnd);
    }
}

engine::Routine Loptica::Catch(engine::ObjectRef brick) {
    co_await engine::Seconds(kBrickDelay);
    // The brick may already be gone after the wait; the sound plays either way.
    if (engine::GameObject* hit = brick.get()) engine::GameObject::Destroy(hit);
    PlayWithRandomPitch(destroySnd);
}

void Loptica::PlayWithRandomPitch(const std::shared_ptr<engine::AudioClip>& clip) {
    // A varied pitch keeps repeated hits from sounding identical.
    randomFloat = engine::Random::Range(kLowestPitch, kHighestPitch);
    if (!audSrc || !clip) return;
    audSrc->SetPitch(randomFloat);
    audSrc->PlayOneShot(clip);
}
