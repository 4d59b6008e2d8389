/*
 * Turns a level entry's whole numbers into a position and a scale, the second of each pair
 * counting sixtieths.
 */
#include "minigames/arcade/clock/DataObject.h"

namespace {
constexpr float kSixtieths = 60.f;
constexpr float kDepthScale = 2.f;
// Both parts keep their own sign: (1, 30) gives 1.5, (-1, 30) gives -0.5.
float Whole(int whole, int sixtieths) { return static_cast<float>(whole) + static_cast<float>(sixtieths) / kSixtieths; }
} // namespace

DataObject::DataObject(int p0, int p1, int p2, int p3, int s0, int s1, int s2, int s3)
    : position(Whole(p0, p1), Whole(p2, p3), 0.f), scale(Whole(s0, s1), Whole(s2, s3), kDepthScale) {}
