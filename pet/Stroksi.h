#pragma once
#include <optional>

#include "engine/core/Behaviour.h"

// A stroking level that nothing else reads: one routine counts it down by one every
// `DecSpeed` seconds, another sets it back to 100, so it stays between 99 and 100. It is
// kept under "StrokaLevel1" (not flushed).
class Stroksi : public engine::Behaviour {
public:
    int DecSpeed = 1;
    static inline int StrokaLevel = 0;

    void Awake() override;
    void Update() override;
    engine::Routine Down();
    engine::Routine Up();

private:
    bool downRunning_ = false;
    bool upRunning_ = false;
    std::optional<int> saved_;
};
