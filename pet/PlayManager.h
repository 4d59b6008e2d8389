#pragma once
#include "engine/core/Behaviour.h"

// The pet's happiness meter, 0 to 100.
class PlayManager : public engine::Behaviour {
public:
    float value = 0.f;
};
