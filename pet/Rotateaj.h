#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The pet's gaze and head while a plate's food is dragged: the gaze bone aims at the finger,
// and the head leans with the gaze (the other way once the pet is full and the finger is
// held). Runs after the animation; in frames where it sets nothing the animation shows.
class Rotateaj : public engine::Behaviour {
public:
    engine::Transform* lookingObj = nullptr;  // the bone that aims the gaze
    engine::Vector3 LookingMouse{};           // the last aim point
    engine::GameObject* Glava = nullptr;      // the head
    engine::GameObject* hranaGO = nullptr;    // read by nothing
    engine::Vector3 vektor{};                 // read by nothing
    bool pogledao = false;                    // read by nothing

    void LateUpdate() override;
    static constexpr float kAimDistance = 1000.f;
    static constexpr float kAimDepth = 92.f;
};
