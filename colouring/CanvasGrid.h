#pragma once
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

// A rectangular table of rows x columns, read and written as grid(row, column); the
// canvas grids are indexed (y, x). Flags are kept a byte each, so a row is plain memory.
template <class T>
class CanvasGrid {
public:
    using Cell = std::conditional_t<std::is_same_v<T, bool>, unsigned char, T>;

    CanvasGrid() = default;
    // Every cell holds the element type's default (false, 0, null).
    CanvasGrid(int rows, int columns)
        : rows_(rows > 0 && columns > 0 ? rows : 0), columns_(rows > 0 && columns > 0 ? columns : 0),
          cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), Cell{}) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return cells_.empty(); }
    bool Matches(int rows, int columns) const { return rows_ == rows && columns_ == columns; }

    Cell& operator()(int row, int column) { return cells_[Index(row, column)]; }
    const Cell& operator()(int row, int column) const { return cells_[Index(row, column)]; }
    Cell* Row(int row) { return cells_.data() + Index(row, 0); }
    const Cell* Row(int row) const { return cells_.data() + Index(row, 0); }
    std::span<Cell> cells() { return cells_; }
    std::span<const Cell> cells() const { return cells_; }

    bool operator==(const CanvasGrid&) const = default;

private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int rows_ = 0, columns_ = 0;
    std::vector<Cell> cells_;
};
