#pragma once
#include "engine/core/Behaviour.h"

// The trigger below the bricks game's paddle: the ball falling into it ends the run.
class Dead : public engine::Behaviour {
public:
    static constexpr const char* kBallTag = "Loptica";

    // The run is over; the rows stand still.
    static inline bool poginuo = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Ends the run once: banks the hits, opens the end-of-run panels and plays the end.
    // False when the run has already ended.
    static bool EndRun();
};
