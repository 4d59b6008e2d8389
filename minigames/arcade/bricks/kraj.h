#pragma once
#include "engine/core/Behaviour.h"

// The bricks game's bottom line: a brick reaching it is removed and ends the run; the ball
// goes 0.3 s of game time later.
//
// Log line: "Prosla kocka dole".
class kraj : public engine::Behaviour {
public:
    static constexpr const char* kBrickTag = "Kockica";

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
