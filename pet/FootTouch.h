#pragma once
#include "engine/core/Behaviour.h"

// What the pet's two foot colliders share: a tap earns a happiness point, alternates
// "Udarci" 0, 1, 0, ... (from -1 at start) and plays the foot's state; in the bedroom the
// foot's bedroom state plays instead.
class FootTouch : public engine::Behaviour {
public:
    int Brojac = -1;
    void Start() override;

protected:
    // The main reaction: the point, the alternation, the state.
    void Kick(const char* state);
    static void Plays(const char* state);
};
