#pragma once

// The four ways the 2048 board can be pushed.
enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

struct DirectionMethods {
    static bool Vertical(Direction d) { return d == Direction::Up || d == Direction::Down; }
    // Lines read toward the far end: the tiles move toward the last index.
    static bool Reversed(Direction d) { return d == Direction::Right || d == Direction::Up; }
};
