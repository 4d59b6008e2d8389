#pragma once
#include "engine/core/Behaviour.h"

// No behaviour: there so that scene objects can carry it. Its particle-collision handler
// does nothing.
class Destroy : public engine::Behaviour {
public:
    class ParticleCollision : public engine::Behaviour {};
};
