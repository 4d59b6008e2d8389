#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// The game's one source of random numbers: a Mersenne twister with a settable seed, so a
// run with the same seed draws the same numbers on every machine (no library
// distributions, whose results differ between standard libraries).
// The engine seeds it with its start seed (kDefaultSeed unless the program's command line
// names one) when it starts and on each reset.
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    static void InitState(std::uint32_t seed);
    // The seed the engine starts from; also seeds the numbers at once.
    static void SetStartSeed(std::uint32_t seed);
    static std::uint32_t startSeed();

    // A whole number from min up to but not including max; min itself when max <= min.
    static int Range(int min, int max);
    // A number between min and max, both ends included.
    static float Range(float min, float max);
    // A number from 0 to 1, both ends included.
    static float value();
    // A point inside (or on) the circle of radius 1.
    static Vector2 insideUnitCircle();

private:
    Random() = delete;
    static std::uint32_t Next();
};

} // namespace engine
