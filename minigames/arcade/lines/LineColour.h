#pragma once
#include <array>
#include <string>

// The three colours of the colour-lines puzzle and the names that belong to each: balls
// and arrows are recognised by their instance names alone, arrows and cell fills by tag.
enum class LineColour { Blue = 0, Red = 1, Green = 2 };

struct LineColourNames {
    const char* ball;          // the two balls' templates and instances
    const char* ballZ;
    const char* ballInstance;
    const char* ballZInstance;
    const char* arrow;         // the arrow template and its instances
    const char* arrowInstance;
    const char* arrowTag;
    const char* fill;          // the cell fills' tag and name
    const char* erase;         // the message to "FindAndDestroy" that wipes the colour
};

namespace LineColours {

inline constexpr std::array<LineColour, 3> kAll{LineColour::Blue, LineColour::Red, LineColour::Green};

inline constexpr std::array<LineColourNames, 3> kNames{{
    {"LopticaP", "LopticaPZ", "LopticaP(Clone)", "LopticaPZ(Clone)", "StrelicaPlava", "StrelicaPlava(Clone)", "plava",
     "PlavChild", "UnistiPlave"},
    {"LopticaC", "LopticaCZ", "LopticaC(Clone)", "LopticaCZ(Clone)", "StrelicaCrvena", "StrelicaCrvena(Clone)", "Crvene",
     "CrvenChild", "UnistiCrvene"},
    {"LopticaZ", "LopticaZZ", "LopticaZ(Clone)", "LopticaZZ(Clone)", "StrelicaZelena", "StrelicaZelena(Clone)", "Zelene",
     "ZelenChild", "UnistiZelene"},
}};

inline const LineColourNames& Of(LineColour c) { return kNames[static_cast<std::size_t>(c)]; }

// The board-leaving triggers.
inline constexpr const char* kTopEdge = "GornjiDestroy";
inline constexpr const char* kBottomEdge = "DonjiDestroy";
inline bool IsBoardEdge(const std::string& name) { return name == kTopEdge || name == kBottomEdge; }

// The colour whose ball has this instance name.
inline bool BallColour(const std::string& name, LineColour& colour) {
    for (LineColour c : kAll)
        if (name == Of(c).ballInstance || name == Of(c).ballZInstance) {
            colour = c;
            return true;
        }
    return false;
}

inline bool IsArrowOf(const std::string& name, LineColour c) { return name == Of(c).arrowInstance; }

// The objects that wipe a path of colour `c` when one of its arrows meets them: the other
// colours' arrows and balls, and the board's edges.
inline bool WipesColour(const std::string& name, LineColour c) {
    if (IsBoardEdge(name)) return true;
    for (LineColour other : kAll) {
        if (other == c) continue;
        const LineColourNames& n = Of(other);
        if (name == n.arrowInstance || name == n.ballInstance || name == n.ballZInstance) return true;
    }
    return false;
}

} // namespace LineColours
