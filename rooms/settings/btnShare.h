#pragma once
#include "engine/core/Behaviour.h"

// The share button on a collider: a press plays its own sound; a press released over it
// asks the phone to share the app (on the device only).
class btnShare : public engine::Behaviour {
public:
    void OnMouseDown() override;
    void OnMouseUpAsButton() override;
};
