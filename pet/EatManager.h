#pragma once
#include "engine/core/Behaviour.h"

// The pet's fullness meter, 0 to 100.
class EatManager : public engine::Behaviour {
public:
    float value = 0.f;
};
