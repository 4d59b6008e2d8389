/*
 * Splits a sideways swipe into two halves: touch handling writes only `CameraTarget`, and the
 * easing at the top of `Update` moves the object towards it, so a touch shows one frame later.
 * While `stop` is set both give way to the glide in `BackTOCentar`, until the routine clears the
 * flag. `Timer` counts the time without a press. `Self` must supply the four limits and
 * `kLogsSmoothTime`, and `Direction` the values None, Left and Right.
 */
#pragma once
#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Application.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

// The touch swipes of the side rooms: the object eases 4 % of the way each frame to a
// target x that the first finger's sideways travel sets; 5 s without a touch it stops,
// glides back to `target` and, 1.3 s later (the routine "Backk"), follows the finger again.
// Each class (Self) has its own statics and limits: Self::kFollowMin/Max each frame and
// Self::kReleaseMin/Max when the finger lifts.
//
// Log lines: "compRes<value>" (a swipe to the left); the smoothing time at the finger's
// lift where Self::kLogsSmoothTime.
template <class Self, class Direction>
class TouchSwipe : public engine::Behaviour {
public:
    // Share of the remaining distance covered per frame, not per second: from 0 towards 10 the
    // object reaches 0.4, then 0.784.
    static constexpr float kEase = 0.04f;
    static constexpr float kStopAfter = 5.f;
    static constexpr float kGlideSpeed = 20.f;
    static constexpr float kResumeAfter = 1.3f;
    static constexpr float kRestTarget = -2.93f;
    static constexpr const char* kBackk = "Backk";
    static constexpr const char* kCompRes = "compRes";

    engine::Transform* target = nullptr;
    float minSwipeLength = 2.f;
    engine::Vector2 firstPressPos{}, secondPressPos{}, currentSwipe{};
    float RefVel = 0.f;
    bool right = false;
    static inline Direction swipeDirection = Direction::None;
    float smoothTime = 0.f;
    float BRzina = 0.f;
    float EkranVel = 0.f;
    float Result = 0.f;
    float CameraTarget = 0.f;
    float CameraTargetLast = 0.f;
    float Centar = 0.f;
    float Timer = 0.f;
    bool stop = false;
    float compRes = 0.f;
    static inline float Razlika = 0.f;

    void Awake() override {
        // Starting with the target on the object's own x keeps the easing from pulling it away
        // before the first swipe.
        CameraTarget = CameraTargetLast = transform().position().x;
        Centar = -3.93f;
        stop = false;
    }

    void Update() override {
        engine::Vector3 p = transform().position();
        Razlika = p.x - CameraTarget;
        if (!stop) {
            // The limits hold the object, not the target, which may run past them until the finger
            // lifts.
            p.x = std::clamp(p.x - kEase * Razlika, Self::kFollowMin, Self::kFollowMax);
            transform().SetPosition(p);
        }
        if (engine::Input::GetMouseButton(0)) {
            Timer = 0.f;
        } else {
            Timer += engine::Time::deltaTime();
            // The timer is not reset here, so past the limit each frame without a press comes this
            // way and sets `stop` again, even after `Backk` has cleared it.
            if (Timer > kStopAfter) {
                stop = true;
                BackTOCentar();
                return;
            }
        }
        // A press during the glide does not end it: touches are not read until `Backk` clears
        // `stop`.
        if (stop)
            BackTOCentar();
        else
            TouchStep();
    }

    void BackTOCentar() {
        stop = true;
        if (target)
            transform().SetPosition(
                engine::Vector3::MoveTowards(transform().position(), target->position(), kGlideSpeed * engine::Time::deltaTime()));
        // Replaces the finger's last target, so that the easing heads for this x once `stop` is
        // cleared.
        CameraTarget = kRestTarget;
        StartCoroutine(kBackk);
    }

    engine::Routine Backk() {
        co_await engine::Seconds(kResumeAfter);
        stop = false;
    }

    const engine::MethodTable& Methods() const override {
        // `BackTOCentar` starts the routine by name, so it must be registered under the same
        // constant.
        static const engine::MethodTable table =
            engine::MethodTable::Of<TouchSwipe>(Behaviour::Methods()).AddRoutine(kBackk, &TouchSwipe::Backk);
        return table;
    }

private:
    void TouchStep() {
        if (engine::Input::touchCount() == 0) {
            smoothTime = 0.f;
            swipeDirection = Direction::None;
            return;
        }
        const engine::Touch t = engine::Input::GetTouch(0);
        // Pixels of finger travel per unit of x: 35 on a screen 480 wide, 17.5 on one 960 wide.
        compRes = 480.f / static_cast<float>(engine::Application::screenWidth()) * 35.f;
        if (t.phase == engine::TouchPhase::Began) {
            stop = false;
            firstPressPos = t.position;
            // The base for the whole swipe; it stays fixed while the finger moves.
            CameraTargetLast = CameraTarget;
        }
        if (t.phase == engine::TouchPhase::Moved) {
            secondPressPos = t.position;
            currentSwipe = secondPressPos - firstPressPos;
            // A finger still this close to its press leaves the target as it was.
            if (currentSwipe.magnitude() < minSwipeLength) {
                swipeDirection = Direction::None;
                return;
            }
            currentSwipe = currentSwipe.normalized();
            // Measured from the press and not from the last frame, so repeated moves do not add
            // up: with `compRes` at 17.5, a finger 175 pixels to the right of its press puts the
            // target 10 above the base.
            CameraTarget = CameraTargetLast + (secondPressPos.x - firstPressPos.x) / compRes;
            if (currentSwipe.x < 0) {
                swipeDirection = Direction::Left;
                engine::Log::Info(kCompRes + std::to_string(compRes));
            } else if (currentSwipe.x > 0) {
                swipeDirection = Direction::Right;
            }
        } else {
            smoothTime = 0.f;
            swipeDirection = Direction::None;
        }
        if (t.phase == engine::TouchPhase::Ended) {
            if (Self::kLogsSmoothTime) engine::Log::Info(std::to_string(smoothTime));
            swipeDirection = Direction::None;
            // Brings a target dragged past the release limits back, and the easing then carries
            // the object after it.
            CameraTarget = std::clamp(CameraTarget, Self::kReleaseMin, Self::kReleaseMax);
        }
    }
};
