// The colouring book's canvas work against references measured in the same run. Each
// figure is the best of several repetitions and prints as
//   <name>: ours <t> ms, <reference> <t> ms, ratio <r>
// The references: OpenCV's flood fill for the fills, the same stroke on a canvas a
// quarter the size for the strokes (a stamp should cost its block, not the canvas),
// libpng called directly for the PNG encoding, and one thread for the resize.
#include <png.h>
#include <zlib.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "colouring/Drawing.h"
#include "colouring/Painter.h"
#include "colouring/TextureExtension.h"
#include "engine/gfx/PngWriter.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureScale.h"

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::Vector2;

namespace {

constexpr int kSide = 2048;

// The best time of `reps` runs of `work`, in milliseconds; `prepare` runs untimed before each.
double bestOf(int reps, const std::function<void()>& prepare, const std::function<void()>& work) {
    // Starts far above any real time, so the first run replaces it; with reps at 0 this value
    // itself would come back.
    double best = 1e300;
    for (int i = 0; i < reps; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    return best;
}

void print(const char* name, double ours, const char* reference, double theirs, const std::string& extra = {}) {
    // The ratio is ours over the reference, so above 1 means ours is slower: 12 ms against 8 ms
    // prints 1.50.
    std::printf("%s: ours %.3f ms, %s %.3f ms, ratio %.2f%s\n", name, ours, reference, theirs, ours / theirs, extra.c_str());
}

// A square picture: white paper, with black lines every `spacing` pixels when given.
Texture2D picture(int side, int spacing) {
    Texture2D t(side, side);
    t.SetName("bench");
    std::vector<Color32> pixels(static_cast<std::size_t>(side) * side, Color32(255, 255, 255, 255));
    // A spacing of 0 leaves the page blank. At 256 each cell gets lines on its left and bottom
    // edges and a ring around (128, 128): 65536 / 9 gives a squared radius of 7281, about 85
    // pixels, and the tolerance of 128 makes the ring roughly 1.5 pixels thick.
    if (spacing > 0)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                // A lattice of circles on a grid of lines: regions of every shape.
                if (x % spacing == 0 || y % spacing == 0 ||
                    std::abs((x % spacing - spacing / 2) * (x % spacing - spacing / 2) +
                             (y % spacing - spacing / 2) * (y % spacing - spacing / 2) - spacing * spacing / 9) < spacing / 2)
                    pixels[static_cast<std::size_t>(y) * side + x] = Color32(0, 0, 0, 255);
    t.SetPixels32(pixels);
    return t;
}

// The benchmarks reach the canvas through Painter's statics, so each calls this before it uses
// Painter::baseTex. The rectangular grayscales are taken from the flat ones after PrepareCanvas,
// with the same picture's width.
void openCanvas(const Texture2D& pic) {
    Painter::PrepareCanvas(pic);
    Painter::grayscales2 = Painter::toRectangular(Painter::grayscales, pic.width());
}

// The canvas as OpenCV's three-channel picture, top row first as OpenCV keeps it.
cv::Mat asBgr(const Texture2D& t) {
    cv::Mat m(t.height(), t.width(), CV_8UC3);
    const auto& p = t.GetPixels32();
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Texture rows run bottom to top, so Mat row 0 reads texture row height - 1.
            const Color32& c = p[static_cast<std::size_t>(t.height() - 1 - y) * t.width() + x];
            m.at<cv::Vec3b>(y, x) = {c.b, c.g, c.r};
        }
    return m;
}

void benchFill(const char* name, int spacing, int reps) {
    const Texture2D pic = picture(kSide, spacing);
    openCanvas(pic);
    // On the lattice the seed must not fall on a black pixel: spacing 256 gives (127, 127), one
    // step from the centre of the first ring and well inside it. The blank page is seeded in its
    // middle.
    const int seedX = spacing > 0 ? spacing / 2 - 1 : kSide / 2, seedY = seedX;
    // The colours alternate so that each repetition repaints the region in a colour it does not
    // already have. The turn counter runs on into the OpenCV runs: after ten fills of ours the
    // last used colour 1, and OpenCV starts with colour 0.
    const Color colours[2] = {Color(0.9f, 0.2f, 0.1f, 1), Color(0.1f, 0.5f, 0.9f, 1)};
    int turn = 0;
    const double ours = bestOf(reps, [] {}, [&] {
        TextureExtension::FloodFillAreaNew(*Painter::baseTex, seedX, seedY, colours[turn++ % 2]);
    });

    // Copied after our timed fills, so OpenCV works on its own canvas and the conversion is in
    // neither time.
    cv::Mat canvas = asBgr(*Painter::baseTex);
    // The same two colours as bytes in blue, green, red order: (0.9, 0.2, 0.1) becomes (25, 51,
    // 230).
    const cv::Scalar bgr[2] = {cv::Scalar(25, 51, 230), cv::Scalar(230, 128, 25)};
    // The row is flipped as in asBgr, so seed row 127 becomes 1920 and both fills start at the
    // same pixel.
    const cv::Point seed(seedX, kSide - 1 - seedY);
    const double theirs = bestOf(reps, [] {}, [&] {
        // Zero tolerances and 4-connectivity keep the fill to neighbours of exactly equal colour,
        // without crossing diagonals.
        cv::floodFill(canvas, seed, bgr[turn++ % 2], nullptr, cv::Scalar(0, 0, 0), cv::Scalar(0, 0, 0), 4);
    });
    print(name, ours, "cv::floodFill", theirs);
}

// One stroke of `stamps` segments across the same stretch of any canvas; the time of one stamp.
double strokeStamp(int side, int stamps, int reps, const std::function<void(Vector2, Vector2)>& paint,
                   const std::function<void()>& touchDown) {
    openCanvas(picture(side, 0));
    std::vector<Vector2> points;
    // One point more than there are stamps, since each segment joins two: 200 stamps need 201
    // points.
    for (int i = 0; i <= stamps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(stamps);
        // Fixed pixel coordinates, not scaled by side: x runs from 150 to 850 and y stays within
        // 200 to 800, so the same stroke fits the 1024 canvas as well as the 2048 one.
        points.push_back({150.f + 700.f * t, 500.f + 300.f * std::sin(t * 9.f)});
    }
    // touchDown resets the stroke state before each repetition, outside the timing. Paint
    // accumulates on the canvas across repetitions, as it is opened just once.
    return bestOf(reps, touchDown, [&] {
               for (int i = 0; i < stamps; ++i) paint(points[static_cast<std::size_t>(i + 1)], points[static_cast<std::size_t>(i)]);
           }) /
           stamps;
}

void benchStroke(const char* name, int stamps, const std::function<void(Vector2, Vector2)>& paint,
                 const std::function<void(int)>& touchDown) {
    // Halving the side quarters the pixels, so work proportional to the whole canvas would show a
    // ratio near 4, and work bound to the stamp a ratio near 1.
    const double big = strokeStamp(kSide, stamps, 5, paint, [&] { touchDown(kSide); });
    const double small = strokeStamp(kSide / 2, stamps, 5, paint, [&] { touchDown(kSide / 2); });
    print(name, big, "1024 canvas", small, " (per stamp)");
}

// libpng's own writer at the settings of the fast encoder, from a buffer already top row first.
std::vector<std::uint8_t> libpngDirect(int w, int h, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // Output is appended to the vector handed over as the io pointer; the flush callback is empty
    // because memory needs no flushing.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        [](png_structp) {});
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    // libpng takes an array of non-const row pointers but only reads them when writing; row y
    // starts at byte y * w * 4.
    for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(rgba.data()) + static_cast<std::size_t>(y) * w * 4;
    png_write_rows(png, rows.data(), static_cast<png_uint_32>(h));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A canvas as the player leaves it: regions filled, strokes and sprays over them.
void paintSomething() {
    openCanvas(picture(kSide, 256));
    Texture2D& canvas = *Painter::baseTex;
    // Seeds sit next to ring centres: the first eight go along row 127, the last four along row
    // 127 + 768 = 895.
    for (int i = 0; i < 12; ++i)
        TextureExtension::FloodFillAreaNew(canvas, 127 + 256 * (i % 8), 127 + 256 * (i / 8) * 3,
                                           Color(0.1f * (i % 10), 0.5f, 1.f - 0.08f * i, 1));
    // A fresh grid, as at a touch down; the 300 marker segments below then count as one stroke,
    // each starting where the last ended.
    Painter::isrecentlyPainted = CanvasGrid<bool>(kSide, kSide);
    for (int i = 0; i < 300; ++i)
        Drawing::PaintFlomaster({100.f + 5.f * i, 400.f + 3.f * i}, {105.f + 5.f * i, 403.f + 3.f * i}, 15,
                                Color(0.9f, 0.6f, 0.2f, 1), 0, canvas);
    for (int i = 0; i < 20; ++i) Drawing::Spray({300.f + 70.f * i, 1500.f}, 100, Color(0.2f, 0.8f, 0.3f, 1), 0.5f, canvas);
    canvas.Apply();
}

void benchPng() {
    paintSomething();
    const Texture2D& canvas = *Painter::baseTex;
    std::vector<std::uint8_t> ours;
    const double ourTime = bestOf(7, [] {}, [&] { ours = canvas.EncodeToPNG(engine::PngCompression::Fast); });

    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(kSide) * kSide * 4);
    // PNG wants the top row first, so the rows are copied from the last to the first. This happens
    // before libpng's clock starts, while our time covers everything EncodeToPNG does from the
    // texture.
    for (int y = kSide - 1; y >= 0; --y)
        for (int x = 0; x < kSide; ++x) {
            const Color32& p = canvas.GetPixels32()[static_cast<std::size_t>(y) * kSide + x];
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        }
    std::vector<std::uint8_t> theirs;
    const double theirTime = bestOf(7, [] {}, [&] { theirs = libpngDirect(kSide, kSide, rgba); });
    // The sizes are printed because a faster encoder may simply compress less.
    print("png", ourTime, "libpng", theirTime,
          ", sizes " + std::to_string(ours.size()) + " and " + std::to_string(theirs.size()) + " bytes");
}

void benchResize() {
    paintSomething();
    const Texture2D source = *Painter::baseTex;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    Texture2D one, many;
    // Bilinear resizes the texture in place, so every run needs the full-size source copied back
    // first, untimed.
    const double single = bestOf(5, [&] { one = source; }, [&] { engine::TextureScale::Bilinear(one, 512, 512, 1); });
    const double spread = bestOf(5, [&] { many = source; }, [&] { engine::TextureScale::Bilinear(many, 512, 512, threads); });
    // Compares the last result of each series: the thread count may change the time but should not
    // change a pixel.
    std::printf("resize: 1 thread %.3f ms, %d threads %.3f ms, %s\n", single, threads, spread,
                one.GetPixels32() == many.GetPixels32() ? "identical" : "different");
}

} // namespace

int main() {
    // The blank page is a single region of 2048 by 2048 pixels; the lattice run fills one disc
    // about 85 pixels in radius, so it shows the cost of a small region on a large canvas.
    benchFill("fill", 0, 10);
    benchFill("fill-lineart", 256, 10);

    const Color ink(0.4f, 0.3f, 0.8f, 1);
    benchStroke(
        "stroke-marker", 200,
        [&](Vector2 a, Vector2 b) { Drawing::PaintFlomaster(a, b, 20, ink, 0, *Painter::baseTex); },
        [](int side) { Painter::isrecentlyPainted = CanvasGrid<bool>(side, side); });
    benchStroke(
        "stroke-brush", 200,
        [&](Vector2 a, Vector2 b) { Drawing::PaintMultiplyOriginalPixels(a, b, 20, ink, 0, *Painter::baseTex); },
        [](int side) {
            // Order matters: the flat mask is cleared to the canvas size, GetDrawableArea runs
            // from the middle of the page, and the rectangular copy is taken last so that it holds
            // the result.
            Painter::paintableArea.assign(static_cast<std::size_t>(side) * side, false);
            TextureExtension::GetDrawableArea(*Painter::baseTex, side / 2, side / 2);
            Painter::paintableArea2 = Painter::toRectangular(Painter::paintableArea, side);
        });
    // A spray uses just the current point and has no touch-down state to reset.
    benchStroke(
        "stroke-spray", 50, [&](Vector2 a, Vector2) { Drawing::Spray(a, 100, ink, 0.5f, *Painter::baseTex); }, [](int) {});

    benchPng();
    benchResize();
    return 0;
}
