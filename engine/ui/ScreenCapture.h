#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Color32.h"
#include "engine/math/Rect.h"

namespace engine {

class Texture2D;

// Reading what the screen shows into a texture. A window gives the real screen (SetScreen):
// the read takes its pixels. Headless there is no frame buffer, so the screen is drawn for
// the read from the interface as it stands: black, then every drawn
// image (shown, enabled, on a drawn canvas), canvases by sorting order and, within one,
// in hierarchy order, each over its screen rectangle. An image with a sprite object shows
// that sprite's pixels stretched over its rectangle (nearest pixel) and tinted by its
// colour; any other image is its colour alone. Colours blend by their alpha over what lies
// below. Texts and the 3D scene are not drawn.
//
// A screenshot is the picture of the whole screen written as a PNG file: the window's
// screen where a window gives one (SetScreen), otherwise (headless) the main camera's clear colour
// over the whole screen (black without a camera).
//
// Log lines:
//   "screen read does not fit: <texture> <x>,<y> <w>x<h>"   nothing is read
//   "screenshot refused: <file> at <factor>: <reason>"      nothing is written
//   (and Resources' "write failed: ..." / "path rejected: ..." for the file itself)
class ScreenCapture {
public:
    // Writes the screen, enlarged `superSize` times (each pixel a square of that side), to
    // `fileName` inside the writable data folder. False when nothing was written.
    static bool CaptureScreenshot(std::string_view fileName, int superSize = 1);

    // Reads the screen rectangle `source` (pixels from the bottom left, whole pixels) into
    // `texture` with its lower left corner at (destX, destY). The pixels read are opaque;
    // screen pixels outside the screen read black.
    static void ReadPixels(Texture2D& texture, const Rect& source, int destX, int destY);

    // The screen as it shows now: Application's size, rows from the bottom. A window sets
    // it; an empty function (the default) reads the interface as said above.
    using Screen = std::function<const std::vector<Color32>&()>;
    static void SetScreen(Screen screen);

private:
    ScreenCapture() = delete;
};

} // namespace engine
