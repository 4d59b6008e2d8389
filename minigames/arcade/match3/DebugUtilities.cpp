/*
 * Builds a text grid of the board by reading each cell's Shape, highest row first so that row 0
 * ends up at the bottom as on the board.
 */
#include "minigames/arcade/match3/DebugUtilities.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "minigames/arcade/match3/Shape.h"
#include "minigames/arcade/match3/ShapesArray.h"

namespace {
constexpr const char* kEmpty = "NULL  |";
constexpr const char* kSeparator = " | ";
// The letters of a type shown: two after the first five.
constexpr std::size_t kTypeFrom = 5, kTypeLetters = 2;

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
} // namespace

std::string DebugUtilities::GetArrayContents(const ShapesArray& shapes) {
    std::string out;
    for (int row = Constants::Rows - 1; row >= 0; --row) {
        for (int column = 0; column < Constants::Columns; ++column) {
            engine::GameObject* go = shapes(row, column);
            const Shape* s = go ? go->GetComponent<Shape>() : nullptr;
            if (!s) {
                out += kEmpty;
                continue;
            }
            // The position comes from the piece's own fields, not the loop's indexes, so a piece
            // whose fields disagree with its cell shows up in the text. A bonus piece at row 3,
            // column 2 of type "abcdefgh" prints "03-02fgB | "; a type of five letters or fewer
            // adds no letters.
            out += TwoDigits(s->Row) + "-" + TwoDigits(s->Column);
            out += s->Type.size() > kTypeFrom ? s->Type.substr(kTypeFrom, kTypeLetters) : std::string();
            out += BonusTypeUtilities::ContainsDestroyWholeRowColumn(s->Bonus) ? "B" : " ";
            out += kSeparator;
        }
        out += "\n";
    }
    return out;
}
