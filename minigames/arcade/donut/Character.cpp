/*
 * Keeps the donut at an x that fits the screen, turns taps into jumps and watches an obstacle's
 * triggers. The entry trigger clears MainManager1::DalJeProso, the gap sets it in Prepreka, and
 * the end trigger ends the run if it is still clear.
 */
#include "minigames/arcade/donut/Character.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "minigames/arcade/donut/MainManager1.h"

namespace {
constexpr const char* kLogMissed = "Ovde";
} // namespace

void Character::Update() {
    const engine::Camera* camera = engine::Camera::main();
    // Worked out each frame: an aspect of 1.33 gives -5.5, while 1.78 or a missing camera gives
    // -7.2.
    const float x = camera && camera->aspect() < kWideAspect ? kNarrowX : kWideX;
    const engine::Vector3 at = transform().position();
    transform().SetPosition({x, at.y, at.z});
    if (engine::Input::GetMouseButtonDown(0) && !(PlayPanel && PlayPanel->activeInHierarchy()) && !MainManager1::deadDonut)
        Click();
}

void Character::Click() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        // Clearing the velocity first makes each jump equally strong, however fast the donut was
        // falling.
        body->SetVelocity({0, 0});
        body->AddForce(jumpForce, engine::ForceMode2D::Impulse);
    }
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
}

void Character::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name();
    if (name == kEnd && !MainManager1::DalJeProso) {
        engine::GameObject::SendMessageTo(MainManager1::kObject, MainManager1::kGameOver);
        engine::Time::SetTimeScale(0.f);
        engine::Log::Info(kLogMissed);
    } else if (name == kEntry) {
        MainManager1::DalJeProso = false;
    }
}
