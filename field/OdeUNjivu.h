#pragma once
#include "engine/core/Behaviour.h"

// An object that takes the player to the field when pressed.
class OdeUNjivu : public engine::Behaviour {
public:
    void OnMouseDown() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
};
