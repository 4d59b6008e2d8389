#pragma once
#include "engine/core/Behaviour.h"

// A zone that destroys every foam ball and every drop that enters it.
class BubbleDestroyer : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
