#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A half line: an origin and a direction of length 1 (or zero when built from none).
struct Ray {
    Vector3 origin{};
    Vector3 direction{};

    constexpr Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
