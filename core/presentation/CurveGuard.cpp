/*
 * Tells callers whether a curve has any keys, warning only once per guard because the flag is
 * never reset.
 */
#include "core/presentation/CurveGuard.h"

#include "engine/core/Log.h"

namespace {
constexpr const char* kNoCurve = ": no curve";
}

bool CurveGuard::Usable(const engine::AnimationCurve& curve, const std::string& owner) {
    if (curve.length() > 0) return true;
    if (!logged_) engine::Log::Warning("curve " + owner + kNoCurve);
    logged_ = true;
    return false;
}
