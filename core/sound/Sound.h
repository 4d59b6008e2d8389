#pragma once
#include "engine/core/Behaviour.h"

// A star's sound: plays its object's source as the scene set it.
class Sound : public engine::Behaviour {
public:
    void ZvezdicaSound();
    const engine::MethodTable& Methods() const override;
};
