/*
 * Checks conversion between RGB and HSV, where hue, saturation and value run from 0 to 1, and the
 * random colours built on it. Known colours pin the forward direction, a sweep of byte colours
 * pins the round trip, and the last test reads random colours back through RGBToHSV to check their
 * ranges. That last test uses the global random generator, so it sets the seed itself.
 */
#include "engine/gfx/ColorHSV.h"
#include "engine/gfx/Color32.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Color32;
using engine::ColorHSV;

namespace {

TEST(ColorHSVTest, ValueIsTheLargestChannelAndHueAFractionOfATurn) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // For {0.5, 0.25, 0} the largest channel gives v = 0.5, the spread of 0.5 over v gives s = 1,
    // and h is (0.25 - 0) / 0.5 / 6 = 1/12. Grey and black have no hue, and both h and s are
    // expected to be 0.
    for (const Case& c : {
             Case{{1, 0, 0}, 0.f, 1.f, 1.f},
             Case{{0, 1, 0}, 1.f / 3, 1.f, 1.f},
             Case{{0, 0, 1}, 2.f / 3, 1.f, 1.f},
             Case{{1, 0, 1}, 5.f / 6, 1.f, 1.f},
             Case{{0.5f, 0.25f, 0}, 1.f / 12, 1.f, 0.5f},
             Case{{0.6f, 0.6f, 0.6f}, 0.f, 0.f, 0.6f},
             Case{{0, 0, 0}, 0.f, 0.f, 0.f},
         }) {
        // Outside the valid range, so an output the call fails to write is caught.
        float h = -1, s = -1, v = -1;
        ColorHSV::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_EQ(v, c.v);
    }
}

TEST(ColorHSVTest, EveryByteColourComesBackThroughHSV) {
    // Steps of 5 include both 0 and 255 and give 52 levels a channel, about 140,000 colours.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Color32 in(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 40);
                float h = 0, s = 0, v = 0;
                ColorHSV::RGBToHSV(in.ToColor(), h, s, v);
                const Color back = ColorHSV::HSVToRGB(h, s, v);
                // HSV carries no alpha, so the 40 that went in comes back as 255.
                ASSERT_EQ(Color32::FromColor(back), Color32(in.r, in.g, in.b, 255)) << r << "," << g << "," << b;
            }
}

TEST(ColorHSVTest, HueWrapsAndOutOfRangeValuesAreClamped) {
    EXPECT_EQ(Color32::FromColor(ColorHSV::HSVToRGB(1.f, 1, 1)), Color32(255, 0, 0, 255));
    // -2/3 wraps round to 1/3 of a turn, which is green.
    EXPECT_EQ(Color32::FromColor(ColorHSV::HSVToRGB(-2.f / 3, 1, 1)), Color32(0, 255, 0, 255));
    EXPECT_EQ(ColorHSV::HSVToRGB(0.3f, 2.f, 1.5f), ColorHSV::HSVToRGB(0.3f, 1.f, 1.f));
}

TEST(ColorHSVTest, RandomColoursKeepToTheirRangesAndFollowTheSeed) {
    engine::Random::InitState(11);
    std::vector<Color> first;
    for (int i = 0; i < 200; ++i) {
        const Color c = ColorHSV::Random(0.f, 1.f, 0.5f, 0.5f, 0.2f, 0.4f);
        float h = 0, s = 0, v = 0;
        ColorHSV::RGBToHSV(c, h, s, v);
        EXPECT_EQ(c.a, 1.f);
        EXPECT_GE(v, 0.2f - 1e-6f);
        EXPECT_LE(v, 0.4f + 1e-6f);
        EXPECT_NEAR(s, 0.5f, 1e-5);
        first.push_back(c);
    }
    engine::Random::InitState(11);
    for (const Color& c : first) EXPECT_EQ(ColorHSV::Random(0.f, 1.f, 0.5f, 0.5f, 0.2f, 0.4f), c);
    // The generator is global and this test has no fixture, so the default seed is put back for
    // whatever runs next.
    engine::Random::InitState(engine::Random::kDefaultSeed);
}

} // namespace
