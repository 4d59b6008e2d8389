#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Slider;
class Text;
}

// What the pet's three need meters share (EatManager, WCManager, PlayManager): the value on
// its slider and as a percentage, the fall of one point every `decSpeed` seconds while the
// house runs, and the mood parameter each sets on the pet's animator every frame once the
// tutorial is done (1 while the value is at most 20 and the pet is awake, else 0). The rises
// are each meter's own.
//
// A fall that starts waits `decSpeed` before its first test and point, so starting a fall
// (the house starting, a catch-up) costs nothing at once; it stops once the value is not
// above 0, so a fraction left by a catch-up ends below 0 (0.4 falls to -0.6).
class NeedMeter : public engine::Behaviour {
public:
    engine::Slider* slid = nullptr;
    engine::Text* percentageText = nullptr;
    float value = 0.f;
    // Fullness and toilet: the bound of the running rise.
    float incValue = 0.f;
    // Seconds per rise step.
    float incSpeed = 0.f;
    // Seconds per point of fall; greater than 0.
    float decSpeed = 30.f;
    bool incValueRunning = false;
    bool decValueRunning = false;

    // The value clamped to 0..100 in whole numbers (halves away from zero), then " %".
    void SetPercentageText();
    void Update() override;
    engine::Routine DecValue();

protected:
    // The mood parameter of the pet that this meter sets.
    virtual const char* MoodParameter() const = 0;
    // Fullness holds its fall while a food is dragged.
    virtual bool FallHeld() const { return false; }
    // After each point of fall (happiness flushes the preferences).
    virtual void AfterFallStep() {}
    void SetSlider();
    // Starts the fall unless one runs.
    void StartFall();
    // One experience point, as every point a rise adds earns.
    static void EarnPoint();
};
