/*
 * Resizes a texture by bilinear sampling. The sampling positions for columns and rows are worked
 * out once, then bands of rows are computed into a separate buffer by several threads and copied
 * into the texture at the end. The workers share read-only input and write to separate rows, so
 * they need no lock.
 */
#include "engine/gfx/TextureScale.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/gfx/Color32.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
namespace {

// Where a new column or row samples the old one: the two neighbours and the weight of the second.
struct Tap {
    int first = 0, second = 0;
    float weight = 0.f;
};

// Both sizes must be above 0, as the ratio and the clamp depend on it; Bilinear returns early
// otherwise.
std::vector<Tap> taps(int oldSize, int newSize) {
    std::vector<Tap> out(static_cast<std::size_t>(newSize));
    const float ratio = static_cast<float>(oldSize) / static_cast<float>(newSize);
    for (int i = 0; i < newSize; ++i) {
        // Lines up pixel centres. From 4 to 2 pixels the ratio is 2, so new pixel 0 samples at
        // 0.5, half of pixels 0 and 1. From 2 to 4, pixel 0 would land at -0.25 and is clamped to
        // 0.
        const float at = std::clamp((static_cast<float>(i) + 0.5f) * ratio - 0.5f, 0.f, static_cast<float>(oldSize - 1));
        Tap& t = out[static_cast<std::size_t>(i)];
        t.first = static_cast<int>(at);
        // At the far edge both neighbours are the same pixel, which keeps the index inside the
        // picture.
        t.second = std::min(t.first + 1, oldSize - 1);
        t.weight = at - static_cast<float>(t.first);
    }
    return out;
}

// Mixes a with b in the lower row and c with d in the upper, then the two results. With 0, 100,
// 100, 200 and both weights 0.5, that is 50 and 150, giving 100.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, float wx, float wy) {
    const float bottom = a + (b - a) * wx;
    const float top = c + (d - c) * wx;
    return static_cast<std::uint8_t>(std::lround(std::clamp(bottom + (top - bottom) * wy, 0.f, 255.f)));
}

// Borrows Bilinear's local buffers, so it must not be used after that call returns.
struct Job {
    const std::vector<Color32>* source;
    int oldWidth;
    const std::vector<Tap>* columns;
    const std::vector<Tap>* rows;
    std::vector<Color32>* target;
    int newWidth;

    void Run(int rowBegin, int rowEnd) const {
        for (int y = rowBegin; y < rowEnd; ++y) {
            const Tap& ty = (*rows)[static_cast<std::size_t>(y)];
            const Color32* low = source->data() + static_cast<std::size_t>(ty.first) * oldWidth;
            const Color32* high = source->data() + static_cast<std::size_t>(ty.second) * oldWidth;
            Color32* out = target->data() + static_cast<std::size_t>(y) * newWidth;
            for (int x = 0; x < newWidth; ++x) {
                const Tap& tx = (*columns)[static_cast<std::size_t>(x)];
                const Color32& a = low[tx.first];
                const Color32& b = low[tx.second];
                const Color32& c = high[tx.first];
                const Color32& d = high[tx.second];
                out[x] = {mix(a.r, b.r, c.r, d.r, tx.weight, ty.weight), mix(a.g, b.g, c.g, d.g, tx.weight, ty.weight),
                          mix(a.b, b.b, c.b, d.b, tx.weight, ty.weight), mix(a.a, b.a, c.a, d.a, tx.weight, ty.weight)};
            }
        }
    }
};

} // namespace

bool TextureScale::Bilinear(Texture2D& texture, int newWidth, int newHeight, int threads) {
    const int oldWidth = texture.width(), oldHeight = texture.height();
    // There are no old pixels to sample, so a plain resize is the whole job.
    if (oldWidth == 0 || oldHeight == 0) return texture.Reinitialize(newWidth, newHeight);
    // This has to be a copy: Reinitialize wipes the pixels that the reference leads to.
    const std::vector<Color32> source = texture.GetPixels32();
    // Also rejects negative sizes before they are used as buffer sizes below.
    if (!texture.Reinitialize(newWidth, newHeight)) return false;
    // With no rows the thread count below would drop to 0, and a zero width would be divided by.
    if (newWidth == 0 || newHeight == 0) return true;

    const std::vector<Tap> columns = taps(oldWidth, newWidth);
    const std::vector<Tap> rows = taps(oldHeight, newHeight);
    std::vector<Color32> target(static_cast<std::size_t>(newWidth) * newHeight);
    const Job job{&source, oldWidth, &columns, &rows, &target, newWidth};

    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more bands than rows, so each band has at least one.
    threads = std::min(threads, newHeight);
    // Row bands of nearly equal height; this thread works the first.
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(threads - 1));
    // Ten rows on four threads start at 0, 2, 5 and 7, and the last band ends at 10. Each band
    // ends where the next begins, leaving no gap or overlap; long long keeps the product from
    // overflowing.
    auto bandStart = [&](int band) { return static_cast<int>(static_cast<long long>(newHeight) * band / threads); };
    for (int band = 1; band < threads; ++band) {
        const int begin = bandStart(band), end = bandStart(band + 1);
        try {
            // The limits are captured by value because they end with this loop step, while job
            // outlives the workers.
            workers.emplace_back([&job, begin, end] { job.Run(begin, end); });
        } catch (const std::system_error&) {
            job.Run(begin, end);  // no thread to spare: this one does the band
        }
    }
    job.Run(0, bandStart(1));
    // Joining must come before target is read and the shared buffers go away; destroying a thread
    // that is still joinable ends the program.
    for (std::thread& w : workers) w.join();

    texture.SetPixels32(target);
    return true;
}

} // namespace engine
