/*
 * Ends the bricks run when the ball enters the trigger, then swaps the looping music for the end
 * sound. The static flag poginuo lets this happen once, and stays set until other code clears it.
 */
#include "minigames/arcade/bricks/Dead.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arcade/bricks/MainManager.h"

namespace {
constexpr const char* kMusic = "LoopSnd";
constexpr const char* kEndSound = "GameOverZvuk";

engine::AudioSource* Source(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    // A missing object or source gives null, and the caller skips that sound.
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}
} // namespace

void Dead::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(kBallTag)) EndRun();
}

bool Dead::EndRun() {
    if (poginuo) return false;
    poginuo = true;
    MainManager::Bank();
    engine::GameObject::SendMessageTo(MainManager::kObject, MainManager::kRestartOpen);
    if (engine::AudioSource* music = Source(kMusic)) music->Stop();
    if (engine::AudioSource* end = Source(kEndSound)) end->Play();
    return true;
}
