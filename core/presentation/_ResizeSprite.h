#pragma once
#include "engine/core/Behaviour.h"

// Widens its object on wide screens: by the main camera's aspect (width / height), strictly
// between 0.58 and 0.64 the x scale grows by 1.15, above 0.72 by 1.25.
class _ResizeSprite : public engine::Behaviour {
public:
    void Start() override;
};
