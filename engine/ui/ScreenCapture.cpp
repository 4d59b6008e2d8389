/*
 * Copies the screen into a PNG file or into part of a texture. Both paths prefer the pixels of an
 * installed screen function. Without one, CaptureScreenshot writes the main camera's background
 * colour, while ReadPixels draws the canvas images itself, in sorting order over black. Screen and
 * texture rows run from the bottom up; only the picture handed to the PNG encoder has its top row
 * first.
 */
#include "engine/ui/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Color32.h"
#include "engine/gfx/PngCodec.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/Resources.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr const char* kDoesNotFit = "screen read does not fit: ";
constexpr const char* kScreenshotRefused = "screenshot refused: ";

struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

// The images to draw, bottom first.
std::vector<const Image*> DrawOrder() {
    std::vector<const Image*> images;
    // isDrawn also guarantees a canvas, which the sort below dereferences.
    for (const Image* i : GameObject::FindObjectsOfType<Image>())
        if (i->isDrawn() && i->rectTransform()) images.push_back(i);
    // Stable, so images whose canvases share a sorting order stay in the order they were found.
    std::stable_sort(images.begin(), images.end(), [](const Image* a, const Image* b) {
        return a->canvas()->effectiveSortingOrder() < b->canvas()->effectiveSortingOrder();
    });
    return images;
}

// The colour of the image at the screen point, before blending.
Color SampleAt(const Image& image, const Rect& r, float sx, float sy) {
    Color c = image.color;
    const Sprite* sprite = image.sprite.get();
    // With no usable texture the image is a plain rectangle of its own colour.
    if (!sprite || !sprite->texture() || sprite->texture()->width() == 0) return c;
    const Texture2D& tex = *sprite->texture();
    const Rect& sr = sprite->rect();
    // The point as fractions of the image's rectangle; Draw has already turned away rectangles
    // without a positive size, so neither division is by zero.
    const float u = (sx - r.x) / r.width, v = (sy - r.y) / r.height;
    // Picks the nearest texel without filtering. For a sprite at x = 32, 64 wide, shown 128 pixels
    // wide from 0, the point 10.5 falls on 32 + 5.25, so texel 37. The clamp keeps rounding at the
    // edges inside the texture.
    const int tx = std::clamp(static_cast<int>(std::floor(sr.x + u * sr.width)), 0, tex.width() - 1);
    const int ty = std::clamp(static_cast<int>(std::floor(sr.y + v * sr.height)), 0, tex.height() - 1);
    const Color t = tex.GetPixels32()[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tex.width()) +
                                      static_cast<std::size_t>(tx)]
                        .ToColor();
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

// Draws the image over `screen`, the pixels of `area`, within `clip` (a part of it).
void Draw(const Image& image, const Area& area, const Area& clip, std::vector<Color>& screen) {
    const Rect r = image.rectTransform()->WorldRect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    // The pixels whose centres lie in the rectangle.
    const int x0 = std::max(clip.x, static_cast<int>(std::ceil(r.xMin() - 0.5f)));
    // The end is exclusive: a rectangle from 10.2 to 12.6 covers pixels 10, 11 and 12. A centre
    // exactly on the right edge is left out and one on the left edge is kept, so touching
    // rectangles do not both draw it.
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(r.xMax() - 0.5f)));
    const int y0 = std::max(clip.y, static_cast<int>(std::ceil(r.yMin() - 0.5f)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(r.yMax() - 0.5f)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color src = SampleAt(image, r, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The buffer begins at the area's corner, not the screen's, so that corner is
            // subtracted.
            Color& dst = screen[static_cast<std::size_t>(y - area.y) * static_cast<std::size_t>(area.w) +
                                static_cast<std::size_t>(x - area.x)];
            const float a = std::clamp(src.a, 0.f, 1.f);
            // Ordinary source-over blending on an opaque background, so the result stays opaque.
            dst = {src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a), 1.f};
        }
}

ScreenCapture::Screen& realScreen() {
    static ScreenCapture::Screen s;
    return s;
}

// The screen as RGBA rows, the top row first: the window's screen, or the clear colour.
void ScreenPicture(int& width, int& height, std::vector<std::uint8_t>& rgba) {
    width = Application::screenWidth();
    height = Application::screenHeight();
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    rgba.resize(w * h * 4);
    if (realScreen()) {
        const std::vector<Color32>& shown = realScreen()();
        // A picture of another size cannot be indexed by these dimensions, so the clear colour is
        // used instead.
        if (shown.size() == w * h) {
            for (std::size_t y = 0; y < h; ++y)
                for (std::size_t x = 0; x < w; ++x) {
                    // Flips the rows: with a height of 3, output row 0 reads screen row 2.
                    const Color32& c = shown[(h - 1 - y) * w + x];
                    std::uint8_t* p = &rgba[(y * w + x) * 4];
                    p[0] = c.r;
                    p[1] = c.g;
                    p[2] = c.b;
                    p[3] = 255;
                }
            return;
        }
    }
    const Camera* camera = Camera::main();
    Color clear = camera ? camera->backgroundColor : Color::black();
    // The background's own alpha is dropped, so the picture is opaque.
    clear.a = 1.f;
    const Color32 c = Color32::FromColor(clear);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
}

} // namespace

void ScreenCapture::SetScreen(Screen s) { realScreen() = std::move(s); }

bool ScreenCapture::CaptureScreenshot(std::string_view fileName, int superSize) {
    const auto refuse = [&](const std::string& reason) {
        Log::Error(kScreenshotRefused + std::string(fileName) + " at " + std::to_string(superSize) + ": " + reason);
        return false;
    };
    // Must come before the size check, which divides by the factor.
    if (superSize < 1) return refuse("the factor must be 1 or more");
    int w = 0, h = 0;
    std::vector<std::uint8_t> screen;
    ScreenPicture(w, h, screen);
    // Dividing the limit, rather than multiplying the side, gives the same answer without
    // overflowing an int.
    if (w > PngCodec::kMaxSide / superSize || h > PngCodec::kMaxSide / superSize) return refuse("too large");
    const int W = w * superSize, H = h * superSize;
    std::vector<std::uint8_t> big;
    if (superSize == 1) {
        big = std::move(screen);
    } else {
        big.resize(static_cast<std::size_t>(W) * static_cast<std::size_t>(H) * 4);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Integer division repeats each screen pixel as a block: at a factor of 2, output
                // columns 4 and 5 both read column 2.
                const std::size_t from = (static_cast<std::size_t>(y / superSize) * static_cast<std::size_t>(w) +
                                          static_cast<std::size_t>(x / superSize)) * 4;
                const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x)) * 4;
                std::copy_n(screen.begin() + static_cast<std::ptrdiff_t>(from), 4, big.begin() + static_cast<std::ptrdiff_t>(to));
            }
    }
    std::string error;
    const std::vector<std::uint8_t> png = PngCodec::Encode(W, H, big, error);
    // An empty result is how a failed encoding shows, with its reason in error.
    if (png.empty()) return refuse(error);
    return Resources::WriteFileAtomic(fileName, png);
}

void ScreenCapture::ReadPixels(Texture2D& texture, const Rect& source, int destX, int destY) {
    // Rounded down rather than towards zero, so an x of -0.5 becomes -1.
    const Area area{static_cast<int>(std::floor(source.x)), static_cast<int>(std::floor(source.y)),
                    static_cast<int>(std::floor(source.width)), static_cast<int>(std::floor(source.height))};
    // The texture must hold the whole area or nothing is written. An area reaching past the screen
    // is accepted.
    if (area.w <= 0 || area.h <= 0 || destX < 0 || destY < 0 || destX + area.w > texture.width() ||
        destY + area.h > texture.height()) {
        Log::Error(kDoesNotFit + texture.name() + " " + std::to_string(area.x) + "," + std::to_string(area.y) + " " +
                   std::to_string(area.w) + "x" + std::to_string(area.h));
        return;
    }
    // Only what lies on the screen is drawn; the rest of the rectangle stays black.
    Area clip;
    clip.x = std::max(area.x, 0);
    clip.y = std::max(area.y, 0);
    // For an area from -5, 20 wide, on a screen 100 wide, clip.x is 0 and clip.w is 15. An area
    // wholly off the screen gives a width or height of 0 or less, which later steps treat as
    // nothing to draw.
    clip.w = std::min(area.x + area.w, Application::screenWidth()) - clip.x;
    clip.h = std::min(area.y + area.h, Application::screenHeight()) - clip.y;
    std::span<Color32> pixels = texture.GetRawTextureData();
    if (realScreen()) {
        const std::vector<Color32>& shown = realScreen()();
        const std::size_t sw = static_cast<std::size_t>(Application::screenWidth());
        // If the supplied pixels do not match the screen's size, the whole area is written black.
        const bool whole = shown.size() == sw * static_cast<std::size_t>(Application::screenHeight());
        for (int y = 0; y < area.h; ++y)
            for (int x = 0; x < area.w; ++x) {
                const int px = area.x + x, py = area.y + y;
                const bool on = whole && px >= clip.x && px < clip.x + clip.w && py >= clip.y && py < clip.y + clip.h;
                Color32 c = on ? shown[static_cast<std::size_t>(py) * sw + static_cast<std::size_t>(px)] : Color32{0, 0, 0, 255};
                // The copied pixel is made opaque whatever alpha the screen carried.
                c.a = 255;
                pixels[static_cast<std::size_t>(destY + y) * static_cast<std::size_t>(texture.width()) +
                       static_cast<std::size_t>(destX + x)] = c;
            }
        return;
    }
    // Comes before the drawing because image rectangles are worked out from their root canvas.
    Canvas::UpdateRootCanvases();
    // Blending is done in floating point and converted once at the end, so overlapping images do
    // not add up rounding errors.
    std::vector<Color> screen(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h), Color::black());
    if (clip.w > 0 && clip.h > 0)
        for (const Image* image : DrawOrder()) Draw(*image, area, clip, screen);
    // Writes the whole area, including the black parts outside the clip, so no old texture pixels
    // remain in it.
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x)
            pixels[static_cast<std::size_t>(destY + y) * static_cast<std::size_t>(texture.width()) +
                   static_cast<std::size_t>(destX + x)] =
                Color32::FromColor(screen[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.w) +
                                          static_cast<std::size_t>(x)]);
}

} // namespace engine
