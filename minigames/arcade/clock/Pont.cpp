/*
 * Flies the point from the clock it left until it touches another clock or leaves the screen.
 * SetPoint places and aims it, Update moves it and checks the screen edge, and OnTriggerEnter2D
 * lands it. Both endings hide the object, which stops the flight; LevelControl shows it again at
 * the next tap.
 */
#include "minigames/arcade/clock/Pont.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "minigames/arcade/clock/ClockControl.h"
#include "minigames/arcade/clock/GameManagerData.h"
#include "minigames/arcade/clock/LevelControl.h"
#include "minigames/arcade/clock/SoundManager1.h"

void Pont::Awake() { _transform = &transform(); }

void Pont::OnEnable() {
    if (soungMana) soungMana->PlayAudio(GameManagerData::Shared().pointClip);
}

void Pont::SetPoint() {
    if (!currenClock) return;
    _transform->SetPosition(currenClock->transform().position());
    // The direction is copied at launch, so the flight keeps it whatever the hand does later.
    if (currenClock->clockData.kim) _axis = currenClock->clockData.kim->transform().up();
    currenClock->DestroyClock();
}

void Pont::Update() {
    PointMove();
    CheckPoint();
}

void Pont::PointMove() { _transform->Translate(_axis * (speed * engine::Time::deltaTime())); }

void Pont::CheckPoint() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float h = camera->orthographicSize();
    // Half the height times the aspect ratio: a size of 5 on a 1080 by 1920 screen gives w =
    // 2.8125. The test below measures from the world origin, so it fits a camera centred there.
    const float w = h * static_cast<float>(engine::Application::screenWidth()) /
                    static_cast<float>(engine::Application::screenHeight());
    const engine::Vector3 at = _transform->position();
    // The point's centre counts, and a point exactly on the edge is still inside.
    if (std::fabs(at.x) <= w && std::fabs(at.y) <= h) return;
    if (control) control->LoadGameOver();
    gameObject().SetActive(false);
}

void Pont::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* clock = other.GetComponent<ClockControl>();
    // Colliders that are not clocks are ignored and the flight goes on.
    if (!clock || !control) return;
    if (soungMana) soungMana->PlayAudio(GameManagerData::Shared().clockClip);
    currenClock = clock;
    // Both copies of currenClock have to change together: the point launches from its own,
    // LevelControl moves the other in survival.
    control->currenClock = clock;
    clock->StartClock();
    control->AddScore(1);
    if (!control->suvival) {
        // Counted down before CheckWinGame, which reads the new value.
        --control->CountClock;
        control->CheckWinGame();
    }
    // Hiding the point also lets InputControl accept the next tap.
    gameObject().SetActive(false);
}
