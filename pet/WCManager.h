#pragma once
#include "engine/core/Behaviour.h"

// The pet's toilet and cleanliness meter, 0 to 100.
class WCManager : public engine::Behaviour {
public:
    float value = 0.f;
    // A toilet visit is in progress.
    bool numberTwo = false;
};
