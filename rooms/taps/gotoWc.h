#pragma once
#include "engine/core/Behaviour.h"

// A button into the toilet room.
class gotoWc : public engine::Behaviour {
public:
    void GoWc();
    const engine::MethodTable& Methods() const override;
};
