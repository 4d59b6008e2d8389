#pragma once
#include <cstddef>

namespace engine {

class Animator;

// The animation step of the frame: every enabled animator on a shown object, in creation
// order, advances by the frame's game time (see Animator for what one step does).
// Animators join when they wake and leave when destroyed.
class AnimationSystem {
public:
    static void Step();
    // Forgets every animator and every loaded state machine.
    static void Reset();

    static void Register(Animator& animator);
    static void Unregister(Animator& animator);
    static std::size_t count();

private:
    AnimationSystem() = delete;
};

} // namespace engine
