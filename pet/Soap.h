#pragma once
#include "engine/core/Behaviour.h"

// The bathroom's soap; it grows with the bath.
class Soap : public engine::Behaviour {
public:
    // The foam counter: above 0 a bath is in progress (the room entries set it to 0).
    static inline int KOlkoBalonceta = 0;
};
