#pragma once
#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

// The region operations of the colouring book. A region is the 4-connected set of paper
// pixels around a seed pixel, paper being every pixel whose prepared gray value
// (Painter::grayscales) is 0.2 or more; the darker line art bounds it, and so does the
// edge of the picture. A seed on the line art has an empty region.
//
// A seed outside the picture, or a canvas whose grays were not prepared for this texture,
// changes nothing (logged); the call still ends the fill in progress
// (Painter::doingFloodFill false), so the next tap can fill.
//
// Log lines:
//   "fill outside the picture: <name> <x>,<y>"
//   "fill on a canvas not prepared: <name>"
//   "pattern fill without a pattern: <name>"
class TextureExtension {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };

    // The bucket (and the eraser, with white): each region pixel becomes the colour with
    // red, green and blue scaled by its gray value, so the line art's shading shows through;
    // whatever was painted there before is replaced. Uploads the texture and sets
    // Painter::changesMade, also when the region is empty or already had that colour.
    static void FloodFillAreaNew(engine::Texture2D& aTex, int aX, int aY, const engine::Color& aFillColor);
    // The pattern tool: each region pixel (x, y) takes the pattern's pixel at
    // (x mod width, y mod height) as it is, without shading. Uploads and sets changesMade.
    static void FloodFillWithTexture(engine::Texture2D& aTex, int aX, int aY, const engine::Texture2D& fillTex);
    // The brush's region: sets the region's entries of Painter::paintableArea (made all
    // false first when it does not fit the picture). Changes no pixel.
    static void GetDrawableArea(const engine::Texture2D& aTex, int aX, int aY);

private:
    TextureExtension() = delete;
};
