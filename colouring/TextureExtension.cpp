#include "colouring/TextureExtension.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "colouring/Painter.h"
#include "engine/core/Log.h"
#include "engine/gfx/Color32.h"
#include "engine/gfx/Texture2D.h"

using engine::Color;
using engine::Color32;
using engine::Texture2D;

namespace {

constexpr float kPaperFrom = 0.2f;  // grays below are line art
constexpr const char* kOutside = "fill outside the picture: ";
constexpr const char* kNotPrepared = "fill on a canvas not prepared: ";
constexpr const char* kNoPattern = "pattern fill without a pattern: ";

// Whether a fill may run at (x, y) on `tex`; logs why not.
bool canFill(const Texture2D& tex, int x, int y) {
    const int w = tex.width(), h = tex.height();
    if (Painter::grayscales.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) || w == 0) {
        engine::Log::Error(kNotPrepared + tex.name());
        return false;
    }
    if (x < 0 || y < 0 || x >= w || y >= h) {
        engine::Log::Warning(kOutside + tex.name() + " " + std::to_string(x) + "," + std::to_string(y));
        return false;
    }
    return true;
}

// Which pixels the search has taken. A pixel is taken in this search when its stamp is
// the search's number; each search takes the next number, so nothing is cleared between
// searches but once every 255 of them. The grid is kept from call to call and made anew
// when the picture's size changes.
class TakenPixels {
public:
    void Begin(std::size_t count) {
        if (stamps_.size() != count || current_ == 255) {
            stamps_.assign(count, 0);
            current_ = 0;
        }
        ++current_;
    }
    std::uint8_t* data() { return stamps_.data(); }
    std::uint8_t current() const { return current_; }

private:
    std::vector<std::uint8_t> stamps_;
    std::uint8_t current_ = 0;
};

TakenPixels& takenPixels() {
    static TakenPixels taken;
    return taken;
}

// The region search, by scan lines. A work entry is a span of a row already taken and
// the row next to it (above or below) to look at under that span. Each stretch of free
// pixels (paper, not yet taken) met there grows left and right into a whole run, is taken
// and handed to visit(y, begin, end), and its own entries follow: the next row on in the
// same direction under the whole run, and the row it came from wherever the run reaches
// past the span it came from. So every pixel enters a run at most once, most pixels are
// looked at once or twice, and the list holds one entry per run rather than per pixel.
template <class Visit>
void searchRegion(int w, int h, int seedX, int seedY, Visit visit) {
    TakenPixels& taken = takenPixels();
    taken.Begin(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::uint8_t* stamp = taken.data();
    const std::uint8_t now = taken.current();
    const float* gray = Painter::grayscales.data();
    const auto isFree = [&](std::size_t i) { return stamp[i] != now && gray[i] >= kPaperFrom; };

    struct Span {
        int y, begin, last, dy;  // row y, pixels begin..last taken; look at row y + dy
    };
    std::vector<Span> work;
    const auto look = [&](int y, int begin, int last, int dy) {
        if (y + dy >= 0 && y + dy < h) work.push_back({y, begin, last, dy});
    };
    // Takes the run through `x` on row `y` and queues what lies next to it.
    const auto takeRun = [&](std::size_t row, int y, int x, const Span& from) {
        int begin = x, end = x + 1;
        while (begin > 0 && isFree(row + begin - 1)) --begin;
        while (end < w && isFree(row + end)) ++end;
        std::fill(stamp + row + begin, stamp + row + end, now);
        visit(y, begin, end);
        look(y, begin, end - 1, from.dy);
        if (begin < from.begin) look(y, begin, from.begin - 1, -from.dy);
        if (end - 1 > from.last) look(y, from.last + 1, end - 1, -from.dy);
        return end;
    };

    // The seed's row is looked at as if from the row above; the seed's own column in the
    // row above as if from the seed's row.
    look(seedY, seedX, seedX, 1);
    look(seedY + 1, seedX, seedX, -1);
    while (!work.empty()) {
        const Span from = work.back();
        work.pop_back();
        const int y = from.y + from.dy;
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = from.begin; x <= from.last; ++x)
            if (isFree(row + x)) x = takeRun(row, y, x, from);
    }
}

// The fill is over: nothing more to wait for.
void finishFill(Texture2D& tex) {
    tex.Apply();
    Painter::changesMade = true;
    Painter::doingFloodFill = false;
}

} // namespace

void TextureExtension::FloodFillAreaNew(Texture2D& aTex, int aX, int aY, const Color& aFillColor) {
    if (!canFill(aTex, aX, aY)) {
        Painter::doingFloodFill = false;
        return;
    }
    const int w = aTex.width();
    const std::span<Color32> pixels = aTex.GetRawTextureData();
    const float* gray = Painter::grayscales.data();
    // Neighbouring pixels mostly share their gray, and so their colour.
    float lastGray = -1.f;
    Color32 shaded{};
    searchRegion(w, aTex.height(), aX, aY, [&](int y, int begin, int end) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * w;
        for (int x = begin; x < end; ++x) {
            const float g = gray[rowStart + x];
            if (g != lastGray) {
                lastGray = g;
                shaded = Color32::FromColor({aFillColor.r * g, aFillColor.g * g, aFillColor.b * g, aFillColor.a});
            }
            pixels[rowStart + x] = shaded;
        }
    });
    finishFill(aTex);
}

void TextureExtension::FloodFillWithTexture(Texture2D& aTex, int aX, int aY, const Texture2D& fillTex) {
    if (!canFill(aTex, aX, aY)) {
        Painter::doingFloodFill = false;
        return;
    }
    const int fw = fillTex.width(), fh = fillTex.height();
    if (fw == 0 || fh == 0) {
        engine::Log::Error(kNoPattern + aTex.name());
        Painter::doingFloodFill = false;
        return;
    }
    const int w = aTex.width();
    const std::span<Color32> pixels = aTex.GetRawTextureData();
    const std::vector<Color32>& pattern = fillTex.GetPixels32();
    searchRegion(w, aTex.height(), aX, aY, [&](int y, int begin, int end) {
        const Color32* patternRow = pattern.data() + static_cast<std::size_t>(y % fh) * fw;
        Color32* row = pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = begin; x < end; ++x) row[x] = patternRow[x % fw];
    });
    finishFill(aTex);
}

void TextureExtension::GetDrawableArea(const Texture2D& aTex, int aX, int aY) {
    const std::size_t count = static_cast<std::size_t>(aTex.width()) * static_cast<std::size_t>(aTex.height());
    if (Painter::paintableArea.size() != count) Painter::paintableArea.assign(count, false);
    if (canFill(aTex, aX, aY)) {
        const int w = aTex.width();
        searchRegion(w, aTex.height(), aX, aY, [&](int y, int begin, int end) {
            const std::size_t rowStart = static_cast<std::size_t>(y) * w;
            for (int x = begin; x < end; ++x) Painter::paintableArea[rowStart + x] = true;
        });
    }
    Painter::doingFloodFill = false;
}
