/*
 * Maps clamped progress to eased progress with closed formulas; OutBounce supplies the curve that
 * InOutBounce mirrors for its first half.
 */
#include "engine/util/Easing.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {
// A ball dropped from 1 onto 0 and bouncing ever lower, seen as progress toward 1.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    // The four arcs share one parabola, shifted so that they meet at 1: at t = 1 / 2.75 this one
    // gives 7.5625 / 7.5625 = 1.
    if (t < 1.f / d) return k * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
} // namespace

float Easing::Apply(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOut: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    // At t = 0.25, OutBounce(0.5) is 0.765625, so the result is about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) * 0.5f : (1.f + OutBounce(2.f * t - 1.f)) * 0.5f;
    }
    return t;
}

} // namespace engine
