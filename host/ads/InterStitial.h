#pragma once
#include "engine/core/Behaviour.h"

// The house's promotion panel: no banner while it is up.
class InterStitial : public engine::Behaviour {
public:
    void Start() override;
};
