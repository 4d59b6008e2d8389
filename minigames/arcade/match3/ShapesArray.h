#pragma once
#include <array>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "minigames/arcade/match3/AlteredCandyInfo.h"
#include "minigames/arcade/match3/Constants.h"
#include "minigames/arcade/match3/MatchesInfo.h"
#include "minigames/arcade/match3/ShapeInfo.h"

class Shape;

// The match-three board: the piece of each cell [row, column] (row 0 at the bottom),
// swaps with their undo, the lines through pieces, and the fall of pieces into emptied
// cells. Cells hold handles, so a piece destroyed elsewhere reads as an empty cell.
//
// Log line (an error; nothing is undone): "Backup is null".
class ShapesArray {
public:
    engine::GameObject* operator()(int row, int column) const;
    void Set(int row, int column, engine::GameObject* go);

    void Swap(engine::GameObject* g1, engine::GameObject* g2);
    void UndoSwap();

    MatchesInfo GetMatches(engine::GameObject* go) const;
    std::vector<engine::GameObject*> GetMatches(const std::vector<engine::GameObject*>& gos) const;
    std::vector<engine::GameObject*> GetMatchesHorizontally(engine::GameObject* go) const;
    std::vector<engine::GameObject*> GetMatchesVertically(engine::GameObject* go) const;
    static bool ContainsDestroyRowColumnBonus(const std::vector<engine::GameObject*>& matches);
    std::vector<engine::GameObject*> GetEntireRow(engine::GameObject* go) const;
    std::vector<engine::GameObject*> GetEntireColumn(engine::GameObject* go) const;

    void Remove(engine::GameObject* item);
    AlteredCandyInfo Collapse(const std::vector<int>& columns);
    std::vector<ShapeInfo> GetEmptyItemsOnColumn(int column) const;

    // Every piece on the board.
    std::vector<engine::GameObject*> All() const;

    engine::ObjectRef backupG1, backupG2;

private:
    static Shape* ShapeOf(engine::GameObject* go);
    static bool Inside(int row, int column) {
        return row >= 0 && row < Constants::Rows && column >= 0 && column < Constants::Columns;
    }
    // From `go` along one axis, both ways, the pieces of its type; fewer than three: none.
    std::vector<engine::GameObject*> Line(engine::GameObject* go, int dRow, int dColumn) const;

    std::array<std::array<engine::ObjectRef, Constants::Columns>, Constants::Rows> shapes{};
};
