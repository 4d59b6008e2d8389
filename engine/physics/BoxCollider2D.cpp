/*
 * Checks rectangle sizes and builds the world-space polygon from four transformed corners.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"

namespace engine {

void BoxCollider2D::SetSize(const Vector2& size) {
    // The negation also refuses NaN.
    if (!(size.x >= 0.f && size.y >= 0.f)) {
        Log::Warning("BoxCollider2D of " + name() + ": size (" + FloatToText(size.x) + ", " + FloatToText(size.y) +
                     ") is not usable; the size stays as it was");
        return;
    }
    size_ = size;
    Changed();
}

Shape2D BoxCollider2D::WorldShape() const {
    const Transform& t = transform();
    const Vector2 h = size_ * 0.5f, o = offset();
    std::vector<Vector2> corners;
    // The corners run around the edge from the lower left; another order could make the outline
    // cross itself. Transforming each one carries the object's turn into the polygon.
    for (const Vector2& c : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
        corners.push_back(Vector2(t.TransformPoint(o + c)));
    return Shape2D::Polygon(std::move(corners), t.position().z);
}

} // namespace engine
