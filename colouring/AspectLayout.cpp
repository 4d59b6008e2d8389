/*
 * Picks the painting screen's layout from a table: the band holding the aspect, else the band
 * whose edge is closest.
 */
#include "colouring/AspectLayout.h"

#include <cmath>
#include <limits>

namespace {

struct Band {
    float above, below;
    AspectLayout layout;
};

const Band kBands[] = {
    {0.73f, 0.77f, {{3, -300}, {588, 38}, -0.4f, 7.1f}},
    {0.55f, 0.575f, {{1, -340}, {670, 38}, -0.35f, 7.2f}},
    {0.61f, 0.635f, {{2, -320}, {640, 38}, -0.3f, 7.1f}},
};

} // namespace

AspectLayout AspectLayout::For(float aspect) {
    for (const Band& b : kBands)
        if (aspect > b.above && aspect < b.below) return b.layout;
    const Band* nearest = &kBands[0];
    float best = std::numeric_limits<float>::infinity();
    for (const Band& b : kBands) {
        // For 0.6 the distances are 0.13, 0.025 and 0.01, so the third band wins; a NaN aspect
        // never compares smaller and keeps the first.
        const float distance = aspect <= b.above ? b.above - aspect : aspect - b.below;
        if (distance < best) {
            best = distance;
            nearest = &b;
        }
    }
    return nearest->layout;
}
