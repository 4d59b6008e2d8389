#pragma once

// An empty cell of the match-three board.
struct ShapeInfo {
    int Column = 0;
    int Row = 0;
};
