#pragma once
#include <string>

#include "engine/util/AnimationCurve.h"

// Whether a curve motion has a curve to follow; the first time it has none, its owner logs
// "curve <owner>: no curve" and the motion skips its step from then on.
class CurveGuard {
public:
    bool Usable(const engine::AnimationCurve& curve, const std::string& owner);

private:
    bool logged_ = false;
};
