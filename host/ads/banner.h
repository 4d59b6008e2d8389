#pragma once
#include "engine/core/Behaviour.h"

// Marks a scene that shows no banner: the banner is hidden when its object starts.
class banner : public engine::Behaviour {
public:
    void Start() override;
};
