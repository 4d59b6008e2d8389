/*
 * Presents a flat rectangle as a box without thickness, rebuilt from the transform at each call.
 */
#include "engine/physics/QuadCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"

namespace engine {

void QuadCollider::SetSize(const Vector2& size) {
    // NaN fails these comparisons and is refused too; zero is accepted.
    if (!(size.x >= 0.f && size.y >= 0.f)) {
        Log::Warning("QuadCollider of " + name() + ": size (" + FloatToText(size.x) + ", " + FloatToText(size.y) +
                     ") is not usable; the size stays as it was");
        return;
    }
    size_ = size;
}

Shape3D QuadCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // Halved for the box: size (2, 1) at scale (3, 1) gives (3, 0.5, 0).
    return Shape3D::Box(t.TransformPoint(center_), t.rotation(), Vector3{size_.x * s.x, size_.y * s.y, 0.f} * 0.5f,
                        Shape3D::Surface::Quad);
}

} // namespace engine
