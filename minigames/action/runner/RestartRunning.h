#pragma once

namespace engine {
class Animator;
}

// The hook of the character's animation states that carry it (the stumble after a hit):
// when such a state is left while the character is not dead, the track starts moving
// again from its lowest speed.
class RestartRunning {
public:
    static constexpr const char* kName = "RestartRunning";
    static constexpr const char* s_DeadHash = "Dead";

    // Makes the animator's states that carry the hook run it when they are left.
    static void Attach(engine::Animator& animator);
    static void OnStateExit(engine::Animator& animator);
};
