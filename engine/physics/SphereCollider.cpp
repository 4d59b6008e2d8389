/*
 * Guards a ball collider's radius and turns its local centre and radius into a world sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    // The negated test also refuses NaN; zero is accepted.
    if (!(radius >= 0.f)) {
        Log::Warning("SphereCollider of " + name() + ": radius " + FloatToText(radius) +
                     " is not usable; the radius stays " + FloatToText(radius_));
        return;
    }
    radius_ = radius;
}

Shape3D SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // Mirrored scales count by size: (1, -3, 2) gives 3.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return Shape3D::Sphere(t.TransformPoint(center_), radius_ * scale);
}

} // namespace engine
