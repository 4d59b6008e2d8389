/*
 * Works out a column count from the constraint, derives the rows from it, and places the whole
 * block of cells before placing each child in its cell. The children's own sizes play no part, as
 * each is given cellSize.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Apply() {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const Rect r = own->rect();
    const float freeW = r.width - padding.left - padding.right;
    const float freeH = r.height - padding.top - padding.bottom;

    int count = constraintCount;
    if (constraint != Constraint::Flexible && count < 1) {
        if (!warnedCount_) Log::Warning("GridLayoutGroup " + name() + ": constraint count " + std::to_string(count) + " taken as 1");
        warnedCount_ = true;
        count = 1;
    }
    int columns = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount: columns = count; break;
    // Rounds up, so 7 children in 3 rows need 3 columns.
    case Constraint::FixedRowCount: columns = (n + count - 1) / count; break;
    case Constraint::Flexible: {
        const float step = cellSize.x + spacing.x;
        // The last column needs no spacing after it, hence the added spacing.x: a free width of
        // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit
        // from being rounded down. A step of 0 or less leaves one column.
        if (step > 0.f) columns = std::max(1, static_cast<int>(std::floor((freeW + spacing.x + 0.001f) / step)));
        break;
    }
    }
    // No more columns than children, so that empty columns do not widen the block and shift its
    // alignment.
    columns = std::clamp(columns, 1, n);
    const int rows = (n + columns - 1) / columns;

    const float blockW = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float left = padding.left + (freeW - blockW) * AlignX();
    const float top = padding.top + (freeH - blockH) * AlignY();
    for (int i = 0; i < n; ++i) {
        const float col = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        Place(*children[static_cast<std::size_t>(i)], left + col * (cellSize.x + spacing.x), top + row * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

} // namespace engine
