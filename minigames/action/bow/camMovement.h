#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// The bow game's camera: it follows the arrow in flight, easing toward it in x and y, and
// goes back to its place in front of the bow when reset.
class camMovement : public engine::Behaviour {
public:
    static constexpr float kRestZ = -9.32f;

    engine::ObjectRef arrow;

    void Update() override;
    void setArrow(engine::GameObject* followed) { arrow = followed; }
    void resetCamera();
};
