#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/util/Easing.h"

namespace engine {

class GameObject;

// Moves and scales scene objects smoothly over time:
//
//   Tween::ScaleTo(button, {1.06f, 1.06f, 0}, 0.5f).SetLoopPingPong();
//   auto slide = Tween::MoveTo(panel, target, 0.3f, Ease::InOut);
//   ...
//   slide.Cancel();
//
// A tween starts from where its object is when it begins (after its delay) and follows
// game time, so it waits while timeScale is 0, unless told to ignore the time scale. It
// is applied once a frame, after the updates and the routines and before the late
// updates; in the frame it is started it holds its start. It ends exactly on its
// target, then calls its completion. Ping-pong tweens go to the target and back for each
// round trip and end back at the start. A punch shakes its object's scale or position
// away by up to `amount` and back, dying down, and adds its shake to whatever else moves
// the object meanwhile, so it leaves the object where it would have been without it. A
// tween ends silently when its object is
// destroyed; it goes on while its object is hidden. Tweens on the same object run side
// by side; the one started last is applied last.
class Tween {
public:
    using Id = std::uint64_t;

    // Sets the options of the tween it came from; does nothing once that tween has ended.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(Id id) : id_(id) {}
        Id id() const { return id_; }
        Handle& SetEase(Ease ease);
        // Waits this long (in the tween's time) before it begins.
        Handle& SetDelay(float seconds);
        // To the target and back, `roundTrips` times; a negative count never ends.
        Handle& SetLoopPingPong(int roundTrips = -1);
        Handle& SetIgnoreTimeScale(bool ignore = true);
        Handle& OnComplete(std::function<void()> done);
        bool running() const;
        void Cancel();

    private:
        Id id_ = 0;
    };

    // Local scale.
    static Handle ScaleTo(GameObject& target, const Vector3& to, float seconds, Ease ease = Ease::Linear);
    // World position.
    static Handle MoveTo(GameObject& target, const Vector3& to, float seconds, Ease ease = Ease::Linear);
    static Handle MoveLocalTo(GameObject& target, const Vector3& to, float seconds, Ease ease = Ease::Linear);
    // A shake of the local scale or the world position, ending where it started.
    static Handle PunchScale(GameObject& target, const Vector3& amount, float seconds, Ease ease = Ease::Linear);
    static Handle PunchPosition(GameObject& target, const Vector3& amount, float seconds, Ease ease = Ease::Linear);
    // A number from `from` to `to`, handed to `onUpdate` each frame; lives as long as `owner`.
    static Handle Value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> onUpdate,
                        Ease ease = Ease::Linear);

    // Ends a tween where it is, without its completion.
    static void Cancel(Id id);
    // Ends every tween of the object.
    static void Cancel(GameObject& target);
    static bool IsRunning(Id id);
    static bool IsTweening(const GameObject& target);
    static int Count();

    // Applies every running tween; the engine calls it once a frame.
    static void Advance();
    // Forgets every tween (engine reset).
    static void Reset();

private:
    Tween() = delete;
};

} // namespace engine
