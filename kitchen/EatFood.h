#pragma once
#include "engine/core/Behaviour.h"

// The pet's mouth: a food let go over it is eaten while the pet is not full.
class EatFood : public engine::Behaviour {
public:
    // 1 once the pet ate during the tutorial.
    static inline int daljepojeo = 0;
    // The tutorial's one food purchase is done.
    static inline bool TutorijalKupio = false;
};
