#pragma once
#include "engine/core/Behaviour.h"
#include "pet/NeedMeter.h"

// The pet's fullness meter, raised by feeding. A rise adds one point more than its bound
// (the food's restore value), one point every `incSpeed` seconds, never above 100; a food
// given during a rise enlarges the bound and counts from 0 again, unless the bound is past
// 100, when it is dropped.
class EatManager : public NeedMeter {
public:
    // The latest rise (kept after it ends; 0 before the first).
    engine::RoutineId incValueRoutine = 0;
    // Set by feeding while a food is held or dragged: the fall holds its points meanwhile.
    bool daljede = false;

    void IncEatValue(int incVal);
    // Shows the value and starts the fall unless one runs.
    void DecEatValue();
    engine::Routine IncValue();
    const engine::MethodTable& Methods() const override;

protected:
    const char* MoodParameter() const override;
    bool FallHeld() const override { return daljede; }
};
