#pragma once
#include "engine/core/Behaviour.h"

// The happiness a mini-game visit earns: while its scene runs, a point now and then (one
// frame in 35), handed to the house through the preferences: "valuePlay" holds the bonus
// in flight, and when the scene ends the bonus is folded into the saved happiness
// "playValue" and "valuePlay" is emptied in the same write, so it is counted once.
class HappinesMiniGames : public engine::Behaviour {
public:
    // Bonus points earned in this scene; starts at its scene value.
    float value = 0.f;
    // The bonus published so far.
    static inline float ValueAdd = 0.f;
    // The happiness saved when the house was left.
    float ValueGlobal = 0.f;
    // The latest draw.
    int Povecaj = 0;

    void Start() override;
    void Update() override;
    void OnDisable() override;
};
