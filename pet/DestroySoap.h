#pragma once
#include "engine/core/Behaviour.h"

// A zone that switches off the collider of every foam ball that enters it.
class DestroySoap : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
