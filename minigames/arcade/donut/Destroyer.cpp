/*
 * Ends the run when the donut hits this solid part, and ignores collisions with anything else.
 */
#include "minigames/arcade/donut/Destroyer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "minigames/arcade/donut/Character.h"
#include "minigames/arcade/donut/MainManager1.h"

void Destroyer::OnCollisionEnter2D(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Character::kTag)) return;
    engine::GameObject::SendMessageTo(MainManager1::kObject, MainManager1::kGameOver);
    // Time stands still from here until MainManager1 sets the scale back to 1, for example in
    // Restart.
    engine::Time::SetTimeScale(0.f);
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
}
