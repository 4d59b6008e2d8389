/*
 * Compares pieces by their type string and keeps the cell position stored in each piece; failed
 * checks log an error and change nothing.
 */
#include "minigames/arcade/match3/Shape.h"

#include <utility>

#include "engine/core/Log.h"

namespace {
constexpr const char* kNoOther = "otherShape";
constexpr const char* kNoType = "type";
} // namespace

bool Shape::IsSameType(const Shape* otherShape) const {
    if (!otherShape) {
        engine::Log::Error(kNoOther);
        return false;
    }
    return Type == otherShape->Type;
}

bool Shape::Assign(const std::string& type, int row, int column) {
    if (type.empty()) {
        engine::Log::Error(kNoType);
        return false;
    }
    Type = type;
    Row = row;
    Column = column;
    return true;
}

// Only the stored positions are exchanged; the board's cells must be updated separately, as
// ShapesArray::Swap does.
void Shape::SwapColumnRow(Shape& a, Shape& b) {
    std::swap(a.Row, b.Row);
    std::swap(a.Column, b.Column);
}
