/*
 * Keeps the grid of pieces in step with the row and column stored in each piece's Shape: searches
 * start from the Shape's position, so the two must agree. A move goes through Swap, then
 * GetMatches looks for lines, and UndoSwap can put the pair back. Matched pieces are taken out
 * with Remove, Collapse closes the gaps beneath the pieces left, and GetEmptyItemsOnColumn then
 * lists the cells to refill.
 */
#include "minigames/arcade/match3/ShapesArray.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "minigames/arcade/match3/Shape.h"

using engine::GameObject;

namespace {
constexpr const char* kNoBackup = "Backup is null";
} // namespace

Shape* ShapesArray::ShapeOf(GameObject* go) { return go ? go->GetComponent<Shape>() : nullptr; }

// Outside the board this reads as null, the same as an empty cell.
GameObject* ShapesArray::operator()(int row, int column) const {
    return Inside(row, column) ? shapes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get() : nullptr;
}

void ShapesArray::Set(int row, int column, GameObject* go) {
    if (Inside(row, column)) shapes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = go;
}

// If either object has no Shape, neither the board nor the recorded pair changes.
void ShapesArray::Swap(GameObject* g1, GameObject* g2) {
    Shape* s1 = ShapeOf(g1);
    Shape* s2 = ShapeOf(g2);
    if (!s1 || !s2) return;
    backupG1 = g1;
    backupG2 = g2;
    // The cells are written while both Shapes still hold their old positions. With g1 at (2, 3)
    // and g2 at (2, 4), cell (2, 3) gets g2 and (2, 4) gets g1; only then are the stored positions
    // exchanged. Exchanging them first would put both pieces back in their old cells.
    Set(s1->Row, s1->Column, g2);
    Set(s2->Row, s2->Column, g1);
    Shape::SwapColumnRow(*s1, *s2);
}

void ShapesArray::UndoSwap() {
    GameObject* g1 = backupG1.get();
    GameObject* g2 = backupG2.get();
    if (!g1 || !g2) {
        engine::Log::Error(kNoBackup);
        return;
    }
    // Swapping the same pair again restores it. This also records the pair anew, so a second
    // UndoSwap would repeat the original swap.
    Swap(g1, g2);
}

// The steps give the axis: (0, 1) walks along the row, (1, 0) along the column. `go` comes first
// in the result, then the pieces on the lower side, then those on the higher side, each nearest
// first.
std::vector<GameObject*> ShapesArray::Line(GameObject* go, int dRow, int dColumn) const {
    const Shape* s = ShapeOf(go);
    if (!s) return {};
    std::vector<GameObject*> line{go};
    for (int sign : {-1, 1}) {
        for (int r = s->Row + sign * dRow, c = s->Column + sign * dColumn; Inside(r, c); r += sign * dRow, c += sign * dColumn) {
            // An empty cell (during a collapse) ends the walk like a piece of another type.
            GameObject* other = (*this)(r, c);
            if (!other || !s->IsSameType(ShapeOf(other))) break;
            line.push_back(other);
        }
    }
    // `go` counts towards the minimum of 3: one equal neighbour on each side is enough, while a
    // single neighbour gives an empty list.
    if (static_cast<int>(line.size()) < Constants::MinimumMatches) line.clear();
    return line;
}

std::vector<GameObject*> ShapesArray::GetMatchesHorizontally(GameObject* go) const { return Line(go, 0, 1); }
std::vector<GameObject*> ShapesArray::GetMatchesVertically(GameObject* go) const { return Line(go, 1, 0); }

bool ShapesArray::ContainsDestroyRowColumnBonus(const std::vector<GameObject*>& matches) {
    if (static_cast<int>(matches.size()) < Constants::MinimumMatches) return false;
    return std::any_of(matches.begin(), matches.end(), [](GameObject* go) {
        const Shape* s = ShapeOf(go);
        return s && BonusTypeUtilities::ContainsDestroyWholeRowColumn(s->Bonus);
    });
}

std::vector<GameObject*> ShapesArray::GetEntireRow(GameObject* go) const {
    std::vector<GameObject*> out;
    if (const Shape* s = ShapeOf(go))
        for (int c = 0; c < Constants::Columns; ++c)
            if (GameObject* p = (*this)(s->Row, c)) out.push_back(p);
    return out;
}

std::vector<GameObject*> ShapesArray::GetEntireColumn(GameObject* go) const {
    std::vector<GameObject*> out;
    if (const Shape* s = ShapeOf(go))
        for (int r = 0; r < Constants::Rows; ++r)
            if (GameObject* p = (*this)(r, s->Column)) out.push_back(p);
    return out;
}

// A bonus widens only the line it lies in: three in a row with one bonus piece become the whole
// row, up to 6 pieces, while a bonus in the vertical line takes the column, up to 8. `go` can be
// in both lines, but AddObjectRange keeps it once.
MatchesInfo ShapesArray::GetMatches(GameObject* go) const {
    MatchesInfo info;
    std::vector<GameObject*> horizontal = GetMatchesHorizontally(go);
    if (ContainsDestroyRowColumnBonus(horizontal)) {
        horizontal = GetEntireRow(go);
        info.BonusesContained = info.BonusesContained | BonusType::DestroyWholeRowColumn;
    }
    info.AddObjectRange(horizontal);
    std::vector<GameObject*> vertical = GetMatchesVertically(go);
    if (ContainsDestroyRowColumnBonus(vertical)) {
        vertical = GetEntireColumn(go);
        info.BonusesContained = info.BonusesContained | BonusType::DestroyWholeRowColumn;
    }
    info.AddObjectRange(vertical);
    return info;
}

std::vector<GameObject*> ShapesArray::GetMatches(const std::vector<GameObject*>& gos) const {
    MatchesInfo all;
    // Each piece's matches are read through MatchedCandy, which adds 0.1 s to the clock, so a list
    // of three adds 0.3 s. The union below is read from the handles directly and adds no more.
    for (GameObject* go : gos) all.AddObjectRange(GetMatches(go).MatchedCandy());
    std::vector<GameObject*> out;
    for (const engine::ObjectRef& r : all.matchedCandies)
        if (GameObject* go = r.get()) out.push_back(go);
    return out;
}

// Empties the cell at the piece's stored position; the object itself is not destroyed here.
void ShapesArray::Remove(GameObject* item) {
    if (const Shape* s = ShapeOf(item)) Set(s->Row, s->Column, nullptr);
}

// Works upwards from row 0, filling each gap with the nearest piece above it, so the pieces keep
// their order. With pieces at rows 0, 3 and 4, the one at 3 falls to 1 and the one at 4 to 2, and
// MaxDistance is 2. The top row is not visited as a gap, since nothing lies above it. Columns
// outside the board are skipped.
AlteredCandyInfo ShapesArray::Collapse(const std::vector<int>& columns) {
    AlteredCandyInfo info;
    for (int column : columns) {
        if (column < 0 || column >= Constants::Columns) continue;
        for (int row = 0; row < Constants::Rows - 1; ++row) {
            if ((*this)(row, column)) continue;
            for (int above = row + 1; above < Constants::Rows; ++above) {
                GameObject* piece = (*this)(above, column);
                if (!piece) continue;
                Set(row, column, piece);
                Set(above, column, nullptr);
                info.MaxDistance = std::max(info.MaxDistance, above - row);
                // The stored position must follow the piece to its new cell, or later matches and
                // removals would start from the old one.
                if (Shape* s = ShapeOf(piece)) {
                    s->Row = row;
                    s->Column = column;
                }
                info.AddCandy(piece);
                break;
            }
        }
    }
    return info;
}

// Lists the gaps from the bottom up; a column outside the board gives none. ShapeInfo takes the
// column first, the reverse of the (row, column) order used for cells.
std::vector<ShapeInfo> ShapesArray::GetEmptyItemsOnColumn(int column) const {
    std::vector<ShapeInfo> out;
    for (int row = 0; row < Constants::Rows; ++row)
        if (Inside(row, column) && !(*this)(row, column)) out.push_back({column, row});
    return out;
}

std::vector<GameObject*> ShapesArray::All() const {
    std::vector<GameObject*> out;
    for (int r = 0; r < Constants::Rows; ++r)
        for (int c = 0; c < Constants::Columns; ++c)
            if (GameObject* p = (*this)(r, c)) out.push_back(p);
    return out;
}
