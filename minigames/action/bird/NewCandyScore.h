#pragma once
#include "engine/core/Behaviour.h"

// The bird shop's candy balance, shown each frame on the object's text mesh.
class NewCandyScore : public engine::Behaviour {
public:
    void Update() override;
};
