#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of cellSize, row by row from the upper left. Flexible fits as many
// columns as the width holds (at least one); the fixed constraints set the number of
// columns or rows. The block of cells is placed by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // below 1 is logged and taken as 1

    void Apply() override;

private:
    bool warnedCount_ = false;
};

} // namespace engine
