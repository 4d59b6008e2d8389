#pragma once

namespace engine {

// One key of an AnimationCurve: a value at a time, with the slopes the curve has when it
// arrives at the key (inTangent) and when it leaves it (outTangent). An infinite tangent
// holds the value constant until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

} // namespace engine
