#pragma once
#include "engine/core/Behaviour.h"
#include "pet/NeedMeter.h"

// The pet's happiness meter, raised by touching and stroking: one point per request with no
// cap at 100, and at most one per 0.6 s whatever the number of requests. It flushes the
// preferences at each point it gains or loses. When the house starts it empties the
// mini-games' bonus in flight ("valuePlay": the saved happiness holds it already).
class PlayManager : public NeedMeter {
public:
    void OnEnable() override;
    void IncPlayValue();
    // Shows the value (not on the slider), starts the fall unless one runs, and flushes.
    void DecPlayValue();
    engine::Routine IncValue();
    engine::Routine WaithforHapp(float time);
    const engine::MethodTable& Methods() const override;

    static constexpr float kLockSeconds = 0.6f;

protected:
    const char* MoodParameter() const override;
    void AfterFallStep() override;
};
