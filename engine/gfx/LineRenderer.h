#pragma once
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A line through a list of points, its width and colour blending from start to end.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Points added by a larger count start at (0, 0, 0).
    void SetPositionCount(int count);
    // An index outside the line is ignored / reads (0, 0, 0).
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector3> positions_;
};

} // namespace engine
