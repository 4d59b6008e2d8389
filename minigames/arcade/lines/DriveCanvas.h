#pragma once
#include "engine/core/Behaviour.h"

// The colour lines' canvas: restarts the scene.
class DriveCanvas : public engine::Behaviour {
public:
    void Restartlevel();
    const engine::MethodTable& Methods() const override;
};
