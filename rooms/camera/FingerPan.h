#pragma once
#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"

// The simple finger pans of the bedroom and the side rooms: the object eases 3 % of the way
// each frame to a target x that the finger's travel across the screen sets (a whole screen
// is 30 units); 2 s without a touch it stops easing and glides back to `target`. Each pan
// class (Self) has its own statics and its own limits: Self::kTargetMin/Max each frame and
// Self::kReleaseMin/Max when the finger lifts.
template <class Self>
class FingerPan : public engine::Behaviour {
public:
    static constexpr float kEase = 0.03f;
    static constexpr float kStopAfter = 2.f;
    static constexpr float kGlideSpeed = 20.f;

    engine::Transform* target = nullptr;
    float cameraTarget_X = 0.f;
    float cameraTarget_Last_X = 0.f;
    float fingerStart_X = 0.f;
    float tmp_X = 0.f;
    float tmp = 0.f;
    float minSwipeLength = 2.f;  // not used
    static inline float Razlika = 0.f;
    bool phaseDrag = false;
    float Timer = 0.f;
    static inline bool CanClick = false;
    float kolikoEkranaJeScenaSiroka = 1.f;
    float kolikoWPJeScenaSiroka = 30.f;
    bool CanMove = false;

    void Start() override {
        CanClick = true;
        cameraTarget_X = cameraTarget_Last_X = X();
        phaseDrag = false;
    }

    void Update() override {
        if (CanMove) {
            engine::Vector3 p = transform().position();
            p.x = p.x - kEase * (p.x - cameraTarget_X);
            transform().SetPosition(p);
            DragStep();
        } else {
            BackToCentar();
        }
        if (engine::Input::GetMouseButton(0)) {
            Timer = 0.f;
            CanMove = true;
        } else {
            Timer += engine::Time::deltaTime();
            if (Timer > kStopAfter) CanMove = false;
        }
        cameraTarget_X = std::clamp(cameraTarget_X, Self::kTargetMin, Self::kTargetMax);
    }

    void BackToCentar() {
        cameraTarget_X = cameraTarget_Last_X = X();
        fingerStart_X = 0.f;
        tmp_X = 0.f;
        phaseDrag = false;
        if (target)
            transform().SetPosition(
                engine::Vector3::MoveTowards(transform().position(), target->position(), kGlideSpeed * engine::Time::deltaTime()));
    }

private:
    float X() const { return transform().position().x; }

    void DragStep() {
        const bool held = engine::Input::GetMouseButton(0);
        const float pointer = engine::Input::mousePosition().x;
        if (held && !phaseDrag) {
            phaseDrag = true;
            cameraTarget_Last_X = X();
            tmp_X = 0.f;
            fingerStart_X = pointer;
        } else if (held) {
            Razlika = X() - (target ? target->position().x : 0.f);
            tmp = (fingerStart_X - pointer) / static_cast<float>(engine::Application::screenWidth());
            cameraTarget_X = X() - kolikoWPJeScenaSiroka * kolikoEkranaJeScenaSiroka * tmp;
            CanClick = false;
        } else if (phaseDrag) {
            phaseDrag = false;
            cameraTarget_X = std::clamp(cameraTarget_X, Self::kReleaseMin, Self::kReleaseMax);
            CanClick = true;
        }
    }
};
