#pragma once
#include "engine/core/Behaviour.h"

// The shop panel's controller; it grows with the shop.
class Ui : public engine::Behaviour {
public:
    // The shop panel is open: the main buttons stay hidden and the back key closes the shop.
    static inline bool OpenPanel = false;
};
