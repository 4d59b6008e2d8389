#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "minigames/arcade/match3/BonusType.h"

// A match-three piece: its colour (`Type`, the name of its colour's ordinary template,
// also for a bonus piece), its cell, and its bonus.
//
// Log lines (errors; the operation does nothing): "otherShape", "type".
class Shape : public engine::Behaviour {
public:
    BonusType Bonus = BonusType::None;
    int Column = 0;
    int Row = 0;
    std::string Type;

    // False (logged) without another piece.
    bool IsSameType(const Shape* otherShape) const;
    // False (logged) for an empty type.
    bool Assign(const std::string& type, int row, int column);
    static void SwapColumnRow(Shape& a, Shape& b);
};
