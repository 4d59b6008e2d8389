#pragma once
#include "engine/core/Behaviour.h"

// A kitchen plate's food dragged to the pet's mouth; it grows with feeding.
class DragFood : public engine::Behaviour {
public:
    // A food is being dragged (the room entries clear it).
    static inline bool vucemHranu = false;
};
