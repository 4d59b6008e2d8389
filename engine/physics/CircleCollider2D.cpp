/*
 * Checks the radius and builds the world-space circle.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    // The negated test refuses NaN as well as negative values.
    if (!(radius >= 0.f)) {
        Log::Warning("CircleCollider2D of " + name() + ": radius " + FloatToText(radius) +
                     " is not usable; the radius stays " + FloatToText(radius_));
        return;
    }
    radius_ = radius;
    Changed();
}

Shape2D CircleCollider2D::WorldShape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    const Vector3 c = t.TransformPoint(offset());
    // A circle cannot become an ellipse, so the larger scale wins, without its sign: radius 0.5 at
    // scale (-3, 2) gives 1.5.
    return Shape2D::Circle(Vector2(c), radius_ * std::max(std::fabs(s.x), std::fabs(s.y)), c.z);
}

} // namespace engine
