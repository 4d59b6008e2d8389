/*
 * Tells whether two pieces may be swapped, finds a possible move for the hint and fades the pieces
 * that show it. GetPotentialMatches runs six checks on each cell it visits. A check looks for its
 * partner only to the right or above, so a pair is met from its left or lower piece and not twice.
 * Search and fade both read ShapesManager::Timer and yield nothing when it has run out.
 */
#include "minigames/arcade/match3/Utilities.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "minigames/arcade/match3/Constants.h"
#include "minigames/arcade/match3/Shape.h"
#include "minigames/arcade/match3/ShapesArray.h"
#include "minigames/arcade/match3/ShapesManager.h"

using engine::GameObject;

namespace {
constexpr int R = Constants::Rows;
constexpr int C = Constants::Columns;
// With this many candidates the search stops; from this row on, with fewer.
constexpr int kEnoughCandidates = 3;
constexpr int kLateRow = 4;
constexpr float kFadeFrom = 1.f, kFadeTo = 0.3f, kFadeStep = 0.1f;

// Does no range check of its own: the bounds flags passed by the Check methods must keep row and
// column on the board.
const Shape* At(const ShapesArray& shapes, int row, int column) {
    GameObject* go = shapes(row, column);
    return go ? go->GetComponent<Shape>() : nullptr;
}

// An empty cell matches nothing, not even another empty cell.
bool SameType(const ShapesArray& shapes, int r, int c, int r2, int c2) {
    const Shape* a = At(shapes, r, c);
    const Shape* b = At(shapes, r2, c2);
    return a && b && a->Type == b->Type;
}

Utilities::Pieces Three(const ShapesArray& shapes, int r, int c, int pr, int pc, int tr, int tc) {
    return {shapes(r, c), shapes(pr, pc), shapes(tr, tc)};
}

// A pattern whose partner is tested once: the partner (pr, pc) inside `partnerFits`, then
// the third piece of the first form, else of the second.
std::optional<Utilities::Pieces> Pattern(const ShapesArray& shapes, int r, int c, bool partnerFits, int pr, int pc,
                                         bool firstFits, int fr, int fc, bool secondFits, int sr, int sc) {
    // The flags are tested before the cells, so a position off the board is not read. If both
    // forms fit, the first one wins.
    if (!partnerFits || !SameType(shapes, r, c, pr, pc)) return std::nullopt;
    if (firstFits && SameType(shapes, r, c, fr, fc)) return Three(shapes, r, c, pr, pc, fr, fc);
    if (secondFits && SameType(shapes, r, c, sr, sc)) return Three(shapes, r, c, pr, pc, sr, sc);
    return std::nullopt;
}

// A pattern whose forms each test the partner (pr, pc) themselves.
std::optional<Utilities::Pieces> SplitPattern(const ShapesArray& shapes, int r, int c, int pr, int pc, bool firstFits,
                                              int fr, int fc, bool secondFits, int sr, int sc) {
    if (firstFits && SameType(shapes, r, c, pr, pc) && SameType(shapes, r, c, fr, fc))
        return Three(shapes, r, c, pr, pc, fr, fc);
    if (secondFits && SameType(shapes, r, c, pr, pc) && SameType(shapes, r, c, sr, sc))
        return Three(shapes, r, c, pr, pc, sr, sc);
    return std::nullopt;
}
} // namespace

// Sharing a row or column rules out diagonals, and the limits of 1 rule out distant pieces. A
// piece also passes against itself, which is why ReadInput sorts that case out beforehand.
bool Utilities::AreVerticalOrHorizontalNeighbors(const Shape& s1, const Shape& s2) {
    return (s1.Column == s2.Column || s1.Row == s2.Row) && std::abs(s1.Column - s2.Column) <= 1 &&
           std::abs(s1.Row - s2.Row) <= 1;
}

std::optional<Utilities::Pieces> Utilities::CheckHorizontal1(int r, int c, const ShapesArray& s) {
    // The third piece lies diagonally next to the pair's left end. For a pair at (3,2) and (3,3),
    // a piece at (2,1) or (4,1) moves into (3,1) and completes the line.
    return Pattern(s, r, c, c <= C - 2, r, c + 1, r >= 1 && c >= 1, r - 1, c - 1, r <= R - 2 && c >= 1, r + 1, c - 1);
}

std::optional<Utilities::Pieces> Utilities::CheckHorizontal2(int r, int c, const ShapesArray& s) {
    return Pattern(s, r, c, c <= C - 3, r, c + 1, r >= 1, r - 1, c + 2, r <= R - 2, r + 1, c + 2);
}

std::optional<Utilities::Pieces> Utilities::CheckHorizontal3(int r, int c, const ShapesArray& s) {
    // The third piece lies in the same row behind a gap of one. With a pair in columns 2 and 3, a
    // piece in column 5 moves to 4, or one in column 0 moves to 1. Each form has its own limit,
    // which also keeps the partner at c + 1 on the board.
    return SplitPattern(s, r, c, r, c + 1, c <= C - 4, r, c + 3, c >= 2 && c <= C - 2, r, c - 2);
}

std::optional<Utilities::Pieces> Utilities::CheckVertical1(int r, int c, const ShapesArray& s) {
    return Pattern(s, r, c, r <= R - 2, r + 1, c, r >= 1 && c >= 1, r - 1, c - 1, r >= 1 && c <= C - 2, r - 1, c + 1);
}

std::optional<Utilities::Pieces> Utilities::CheckVertical2(int r, int c, const ShapesArray& s) {
    return Pattern(s, r, c, r <= R - 3, r + 1, c, c >= 1, r + 2, c - 1, c <= C - 2, r + 2, c + 1);
}

std::optional<Utilities::Pieces> Utilities::CheckVertical3(int r, int c, const ShapesArray& s) {
    return SplitPattern(s, r, c, r + 1, c, r <= R - 4, r + 3, c, r >= 2 && r <= R - 2, r - 2, c);
}

std::optional<Utilities::Pieces> Utilities::GetPotentialMatches(const ShapesArray& shapes) {
    std::vector<Pieces> candidates;
    for (int row = 0; row < R; ++row)
        for (int column = 0; column < C; ++column) {
            if (ShapesManager::Timer > 0) {
                for (auto check : {CheckHorizontal1, CheckHorizontal2, CheckHorizontal3, CheckVertical1, CheckVertical2,
                                   CheckVertical3})
                    if (auto found = check(row, column, shapes)) candidates.push_back(*found);
            }
            // Counted after each cell, so the total can pass three: two held and two more found
            // make four, of which one of the first three is picked. From row 4 on a single
            // candidate ends the search, even one found further down.
            const int count = static_cast<int>(candidates.size());
            // The last candidate found is never the one picked.
            if (count >= kEnoughCandidates || (row >= kLateRow && count > 0))
                return candidates[static_cast<std::size_t>(engine::Random::Range(0, count - 1))];
        }
    return std::nullopt;
}

void Utilities::SetOpacity(const std::vector<engine::ObjectRef>& pieces, float alpha) {
    for (const engine::ObjectRef& piece : pieces) {
        GameObject* go = piece.get();
        if (!go) return;
        if (auto* r = go->GetComponent<engine::SpriteRenderer>()) r->color.a = alpha;
    }
}

// Takes the list by value, so the running fade keeps its own copy when the caller refills
// potentialMatches.
engine::Routine Utilities::AnimatePotentialMatches(std::vector<engine::ObjectRef> potentialMatches) {
    if (!(ShapesManager::Timer > 0)) co_return;
    // Repeated float steps miss the end values slightly. After about 0.4 the next value falls just
    // under 0.3 and ends this loop; the second loop starts at 0.3 and stops after about 0.9, as
    // the next sum is just over 1. Full opacity returns with the next fade or with
    // StopCheckForPotentialMatches.
    for (float a = kFadeFrom; a >= kFadeTo; a -= kFadeStep) {
        SetOpacity(potentialMatches, a);
        co_await engine::Seconds(Constants::OpacityAnimationFrameDelay);
    }
    for (float a = kFadeTo; a <= kFadeFrom; a += kFadeStep) {
        SetOpacity(potentialMatches, a);
        co_await engine::Seconds(Constants::OpacityAnimationFrameDelay);
    }
}
