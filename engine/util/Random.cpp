#include "engine/util/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(Random::kDefaultSeed);
    return g;
}
std::uint32_t& start() {
    static std::uint32_t seed = Random::kDefaultSeed;
    return seed;
}
} // namespace

void Random::InitState(std::uint32_t seed) { generator().seed(seed); }

void Random::SetStartSeed(std::uint32_t seed) {
    start() = seed;
    InitState(seed);
}

std::uint32_t Random::startSeed() { return start(); }

std::uint32_t Random::Next() { return static_cast<std::uint32_t>(generator()()); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Draws above the last whole multiple of the span are thrown away, so every value
    // of the range is equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t r = Next();
    while (r >= limit) r = Next();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::value() { return static_cast<float>(static_cast<double>(Next()) / 4294967295.0); }

float Random::Range(float min, float max) {
    const float t = value();
    // Written so that t = 0 gives min and t = 1 gives max exactly.
    const float v = min * (1.f - t) + max * t;
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vector2 Random::insideUnitCircle() {
    const float angle = value() * 2.f * Mathf::PI;
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace engine
