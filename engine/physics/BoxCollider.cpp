/*
 * Checks box sizes and turns the local box into a world-space solid.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(size.x >= 0.f && size.y >= 0.f && size.z >= 0.f)) {
        Log::Warning("BoxCollider of " + name() + ": size (" + FloatToText(size.x) + ", " + FloatToText(size.y) + ", " +
                     FloatToText(size.z) + ") is not usable; the size stays as it was");
        return;
    }
    size_ = size;
}

Shape3D BoxCollider::WorldShape() const {
    const Transform& t = transform();
    // Half sizes are passed: size 2 at scale 3 gives 3.
    return Shape3D::Box(t.TransformPoint(center_), t.rotation(), Vector3::Scale(size_, t.lossyScale()) * 0.5f);
}

} // namespace engine
