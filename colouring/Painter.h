#pragma once
#include <memory>
#include <vector>

#include "colouring/CanvasGrid.h"
#include "engine/core/Behaviour.h"
#include "engine/gfx/Color32.h"
#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

// The painting screen. For now its canvas model: the picture being coloured and the grids
// that the brushes and fills read, and the preparation of a catalogue picture into them.
//
// A picture is prepared by value banding: each pixel's value (its largest channel) is
// stepped down to a few levels, which posterises the line art so that its anti-aliased
// edges come out as a handful of grays; the gray value of every prepared pixel is kept for
// the fills (which stop at grays below 0.2) and the brushes (which shade by it).
//
// The canvas is a texture of its own, a copy of the catalogue picture: the picture itself
// is only ever read, so every opening of it prepares the same pixels.
//
// Log lines:
//   "picture not square: <name> <w>x<h>"   a picture that cannot be a canvas; nothing changes
class Painter : public engine::Behaviour {
public:
    // The canvas: the prepared picture, or stored work loaded over it, and every stroke
    // and fill since. w x w pixels.
    static std::shared_ptr<engine::Texture2D> baseTex;
    // The prepared pixels, row by row from the bottom, as the canvas stores them.
    static std::vector<engine::Color32> originalPixelsForFlood;
    // The gray value of each prepared pixel, same order (index y * w + x).
    static std::vector<float> grayscales;
    // The same as a grid indexed (y, x).
    static CanvasGrid<float> grayscales2;
    static CanvasGrid<bool> isPixelPainted;
    // Pixels the marker has painted in the current stroke, (y, x).
    static CanvasGrid<bool> isrecentlyPainted;
    // The region of the current brush stroke: flat (y * w + x) as the region search marks
    // it, and as a grid (y, x) as the brush reads it.
    static std::vector<bool> paintableArea;
    static CanvasGrid<bool> paintableArea2;
    // Set by every painter and fill.
    static bool changesMade;
    // Set by the painting input before a fill, cleared by the fill.
    static bool doingFloodFill;

    // Makes `picture` the canvas: the canvas gets its size and name and the banded pixels
    // (uploaded), and the painted-pixel grids, `originalPixelsForFlood` and `grayscales`
    // start again. `grayscales2` is left to the opening, which builds it from `grayscales`.
    // False (logged) for a picture that is empty or not square.
    static bool PrepareCanvas(const engine::Texture2D& picture);
    // The level a value V is banded to.
    static float BandValue(float V);
    // 0.299 r + 0.587 g + 0.114 b, summed in double precision from the single-precision
    // weights 0.299 and 0.587 and the double 0.114, as a float.
    static float GetGrayscale(const engine::Color& c);

    // Element i of `flat` at (i / width, i % width), in ceil(size / width) rows; cells past
    // the end keep the default. An empty grid for a width below 1.
    template <class T, class Alloc>
    static CanvasGrid<T> toRectangular(const std::vector<T, Alloc>& flat, int width) {
        if (width < 1) return {};
        const int rows = static_cast<int>((flat.size() + static_cast<std::size_t>(width) - 1) / static_cast<std::size_t>(width));
        CanvasGrid<T> grid(rows, width);
        for (std::size_t i = 0; i < flat.size(); ++i)
            grid(static_cast<int>(i / static_cast<std::size_t>(width)), static_cast<int>(i % static_cast<std::size_t>(width))) = flat[i];
        return grid;
    }

    // Every canvas pixel transparent black, uploaded.
    void Clear();

    const engine::MethodTable& Methods() const override;
};
