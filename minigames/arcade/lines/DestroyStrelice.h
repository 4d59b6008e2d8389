#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "minigames/arcade/lines/LineColour.h"

// An arrow of one colour: meeting another colour's arrow or ball, or the board's edge,
// wipes its colour; meeting the other ball of its colour finishes the path. While its
// colour is unfinished it keeps the colour's cell fills dark; pressed on a finished path,
// it erases that path.
class DestroyStrelice : public engine::Behaviour {
public:
    // Plays when a path is finished.
    static constexpr const char* kCompleteSound = "CompleteZvuk";

    explicit DestroyStrelice(LineColour colour) : colour_(colour) {}
    LineColour colour() const { return colour_; }

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnMouseDown() override;

    // Switches off the sprite renderer of every shown object tagged with the colour's
    // fill; gives the fills it found.
    static std::vector<engine::GameObject*> HideFills(LineColour c);

private:
    LineColour colour_;
};
