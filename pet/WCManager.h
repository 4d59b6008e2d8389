#pragma once
#include "engine/core/Behaviour.h"
#include "pet/NeedMeter.h"

// The pet's toilet and cleanliness meter, raised by a toilet visit and by bathing. A rise
// sets its bound (it does not add to it) and adds one point more than the bound, one point
// every `incSpeed` seconds, never above 100. The end of a rise during a toilet visit ends the
// visit: the flush plays and the room controller takes the pet off the toilet.
class WCManager : public NeedMeter {
public:
    // A toilet visit is in progress.
    bool numberTwo = false;

    void Start() override;
    void IncWCValue(float val);
    // Shows the value and starts the fall unless one runs.
    void DecWCValue();
    engine::Routine IncValue();
    // Stops the running rise from outside (the tutorial's toilet step, Skip): the points
    // already added stay, the end of the rise does not run, and `incValueRunning` is the
    // caller's to clear.
    void StopRise();
    const engine::MethodTable& Methods() const override;

    static constexpr float kRiseSeconds = 0.19f;          // seconds per rise step at each start
    static constexpr float kRiseSecondsAfterTutorial = 0.125f;

protected:
    const char* MoodParameter() const override;

private:
    engine::RoutineId rise_ = 0;
};
