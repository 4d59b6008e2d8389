#pragma once
#include "engine/core/Behaviour.h"

// Flags shared across scenes; the colour-circle game reads the music and sound ones.
class GlobalValue : public engine::Behaviour {
public:
    static inline bool isRestart = false;
    static inline bool isMusic = true;
    static inline bool isSound = true;
};
