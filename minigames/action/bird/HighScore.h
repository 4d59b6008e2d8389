#pragma once
#include "engine/core/Behaviour.h"

// The best-score text: each frame "Best Score  " and the stored best, on the object's
// text mesh.
class HighScore : public engine::Behaviour {
public:
    static constexpr const char* kPrefix = "Best Score  ";
    void Update() override;
};
