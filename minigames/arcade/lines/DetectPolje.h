#pragma once
#include "engine/core/Behaviour.h"
#include "minigames/arcade/lines/LineColour.h"

// A cell fill of one colour: an arrow of its colour over it lights it once the colour's
// path is finished.
class DetectPolje : public engine::Behaviour {
public:
    explicit DetectPolje(LineColour colour) : colour_(colour) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override { Light(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Light(other); }

private:
    void Light(const engine::Collider2D& other) const;
    LineColour colour_;
};
