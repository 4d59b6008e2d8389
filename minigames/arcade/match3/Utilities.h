#pragma once
#include <optional>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/time/Routine.h"

class Shape;
class ShapesArray;

// The match-three hint: a possible move (two pieces of a type side by side in a line and
// a third of it one swap away) and the fading that shows it.
class Utilities {
public:
    using Pieces = std::vector<engine::GameObject*>;

    static bool AreVerticalOrHorizontalNeighbors(const Shape& s1, const Shape& s2);
    // A possible move as three pieces, or nothing; none while the game clock is out.
    static std::optional<Pieces> GetPotentialMatches(const ShapesArray& shapes);
    static std::optional<Pieces> CheckHorizontal1(int row, int column, const ShapesArray& shapes);
    static std::optional<Pieces> CheckHorizontal2(int row, int column, const ShapesArray& shapes);
    static std::optional<Pieces> CheckHorizontal3(int row, int column, const ShapesArray& shapes);
    static std::optional<Pieces> CheckVertical1(int row, int column, const ShapesArray& shapes);
    static std::optional<Pieces> CheckVertical2(int row, int column, const ShapesArray& shapes);
    static std::optional<Pieces> CheckVertical3(int row, int column, const ShapesArray& shapes);
    // Fades the pieces from full opacity to 0.4 and back up to 0.9, 0.05 s a step.
    static engine::Routine AnimatePotentialMatches(std::vector<engine::ObjectRef> potentialMatches);
    // Sets the opacity of each piece's picture, stopping at the first piece that is gone.
    static void SetOpacity(const std::vector<engine::ObjectRef>& pieces, float alpha);
};
