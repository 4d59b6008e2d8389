/*
 * Edits a line's point list by index; indices are checked against the current count, so the count
 * has to be raised before a new point can be set.
 */
#include "engine/gfx/LineRenderer.h"

#include <algorithm>

namespace engine {

// A negative count becomes 0, because the cast to size_t would turn it into an enormous one.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<std::size_t>(index)];
}

} // namespace engine
