#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// No behaviour: there so that scene objects can carry it.
class LedAnimacija : public engine::Behaviour {
public:
    engine::Animator* Led = nullptr;
};
