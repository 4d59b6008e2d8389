#pragma once
#include <string>

class ShapesArray;

// The match-three board as text, for the debug display.
struct DebugUtilities {
    // The rows from the top down, one a line; per cell "NULL  |" or the piece's row and
    // column ("03-02"), two letters of its type, "B" for a bonus piece, and " | ".
    static std::string GetArrayContents(const ShapesArray& shapes);
};
