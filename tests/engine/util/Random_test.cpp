/*
 * Checks the random number source: its bounds, its evenness, and that a seed fixes the sequence.
 * The generator is shared static state, so each draw moves it on for whoever draws next. Tests
 * that compare sequences therefore seed it right before drawing, or reset the engine, which seeds
 * it again.
 */
#include "engine/util/Random.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

using engine::Random;

namespace {

class RandomTest : public testkit::EngineTest {};

// Takes n numbers from the shared generator, in order, so two calls match only from the same
// state.
std::vector<int> Draws(int n, int min, int max) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(min, max));
    return out;
}

TEST_F(RandomTest, IntegerRangeExcludesItsUpperBoundAndReachesEveryOtherValue) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 10}, Case{-5, 5}, Case{7, 8}, Case{-3, -1}}) {
        std::map<int, int> seen;
        // With at most 10 values and 2000 draws, missing one by chance is practically impossible.
        for (int v : Draws(2000, c.min, c.max)) ++seen[v];
        EXPECT_EQ(seen.begin()->first, c.min) << c.min << ".." << c.max;
        EXPECT_EQ(seen.rbegin()->first, c.max - 1) << c.min << ".." << c.max;
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST_F(RandomTest, WidestIntegerRangeStaysInBounds) {
    // This span is 2^32 - 1, which does not fit an int, so a plain max - min would overflow.
    for (int v : Draws(1000, INT_MIN, INT_MAX)) EXPECT_LT(v, INT_MAX);
    for (int v : Draws(1000, INT_MIN, INT_MIN + 2)) EXPECT_TRUE(v == INT_MIN || v == INT_MIN + 1);
}

TEST_F(RandomTest, EmptyOrReversedIntegerRangeGivesMin) {
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-1, -4), -1);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST_F(RandomTest, IntegerValuesAreEquallyLikely) {
    std::map<int, int> seen;
    for (int v : Draws(40000, 0, 4)) ++seen[v];
    // The spread expected by chance is about 87, so 500 leaves ample room. A value that was never
    // drawn is not visited here, but its share would push the others out of range.
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 10000, 500) << value;
}

TEST_F(RandomTest, FloatRangeStaysBetweenItsEndsEitherWayRound) {
    for (int i = 0; i < 5000; ++i) {
        const float a = Random::Range(0.1f, 0.3f);
        EXPECT_GE(a, 0.1f);
        EXPECT_LE(a, 0.3f);
        // The ends are given the wrong way round: for floats this still covers the range, while
        // integers return min.
        const float b = Random::Range(4.f, -2.f);
        EXPECT_GE(b, -2.f);
        EXPECT_LE(b, 4.f);
        const float v = Random::value();
        EXPECT_GE(v, 0.f);
        EXPECT_LE(v, 1.f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomTest, SameSeedGivesSameNumbersOnEveryMachine) {
    Random::InitState(42);
    const std::vector<int> first = Draws(50, 0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Draws(50, 0, 1000), first);
    Random::InitState(43);
    EXPECT_NE(Draws(50, 0, 1000), first);

    // The first output of the standard Mersenne twister for its default seed.
    Random::InitState(5489);
    // Dividing by 2^32 - 1 and not 2^32 lets the largest output give exactly 1, so value()
    // includes both ends.
    EXPECT_FLOAT_EQ(Random::value(), static_cast<float>(3499211612.0 / 4294967295.0));
}

TEST_F(RandomTest, EngineResetStartsFromTheDefaultSeed) {
    Random::InitState(Random::kDefaultSeed);
    const std::vector<int> fresh = Draws(20, 0, 100);
    Random::InitState(7);
    // Moves the generator off its start, so the match below can only come from the reset.
    Draws(5, 0, 100);
    engine().Reset();
    EXPECT_EQ(Draws(20, 0, 100), fresh);
}

// The program's start seed (its --seed) outlasts the engine's start and resets, which seed
// the numbers again.
TEST_F(RandomTest, EngineResetStartsFromTheStartSeedTheProgramSet) {
    Random::InitState(42);
    const std::vector<int> seeded = Draws(20, 0, 100);
    Random::SetStartSeed(42);
    // No reset yet: setting the start seed also seeds the generator at once.
    EXPECT_EQ(Draws(20, 0, 100), seeded);
    Draws(5, 0, 100);
    engine().Reset();
    EXPECT_EQ(Draws(20, 0, 100), seeded);
    // The start seed survives resets, so it has to be put back or later tests would start from 42.
    Random::SetStartSeed(Random::kDefaultSeed);
}

} // namespace
