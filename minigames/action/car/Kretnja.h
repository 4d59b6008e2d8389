#pragma once
#include "engine/core/Behaviour.h"

// An oncoming object of the car game (an enemy car, a coin, a diamond): it comes down its
// lane toward y = -3 at the controller's speed. Each one calls up exactly one successor:
// when it reaches the call-up line, or when it is removed before that (hit, picked up),
// so the road is never left empty.
class Kretnja : public engine::Behaviour {
public:
    static constexpr float kEndY = -3.f;

    void Update() override;

    // Whether the object is an enemy car, a coin or a diamond.
    static bool IsOncoming(const engine::GameObject& o);
    // Asks the controller for the next object, unless this one already did.
    void CallUpNext();
    // Removes the oncoming object `part` belongs to, calling up its successor first if it
    // has not yet.
    static void Remove(engine::GameObject& part);

private:
    bool calledUp_ = false;
};
