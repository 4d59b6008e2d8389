/*
 * Checks how an animation curve evaluates between and beyond its keys, and how its key list is
 * kept. The first test is a table of curves, each with a time and the expected value; the second
 * adds and removes keys and follows the indices.
 */
#include "engine/util/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurveTest, Evaluates) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string what;
        AnimationCurve curve;
        float time, expected;
    };
    // A segment is a cubic through both keys with their slopes. The eased quarter is 3 * 0.25² - 2
    // * 0.25³ = 0.15625. Over a span of 2, a leaving slope of 1 adds 0.125 * 2 * 1 = 0.25 at the
    // middle. Outside the keys the nearest key's value holds, and an infinite slope holds the left
    // key until the next.
    const Case cases[] = {
        {"empty curve", AnimationCurve(), 0.5f, 0.f},
        {"single key", AnimationCurve{Keyframe(1, 3)}, -4.f, 3.f},
        {"linear, inside", AnimationCurve::Linear(0, 0, 1, 2), 0.25f, 0.5f},
        {"linear, before the first key", AnimationCurve::Linear(0, 0, 1, 2), -1.f, 0.f},
        {"linear, after the last key", AnimationCurve::Linear(0, 0, 1, 2), 2.f, 2.f},
        {"linear, on the last key", AnimationCurve::Linear(0, 0, 1, 2), 1.f, 2.f},
        {"ease in-out, midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out, a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out, shifted and scaled", AnimationCurve::EaseInOut(2, 10, 4, 20), 3.f, 15.f},
        // Tangents are slopes per second, so they count for a key span longer than 1.
        {"tangent over a span of 2", AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(2, 0, 0, 0)}, 1.f, 0.25f},
        {"leaving and arriving slopes", AnimationCurve{Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)}, 0.5f, 0.75f},
        {"stepped key holds", AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5)}, 0.9f, 1.f},
        {"third segment", AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 1), Keyframe(3, 3, 1, 1)}, 2.f, 2.f},
        {"keys given out of order", AnimationCurve(std::vector<Keyframe>{Keyframe(1, 2, 2, 2), Keyframe(0, 0, 2, 2)}),
         0.5f, 1.f},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndOneTimeHoldsOneKey) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    // The returned index is the key's place in time order, so an earlier key also lands at 0 and
    // pushes the first one up.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    // A time already taken is refused with -1, and the old value 5 stays.
    EXPECT_EQ(curve.AddKey(0.5f, 99), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 5.f);
    curve.RemoveKey(1);
    // An index out of range is ignored.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[1].time, 1.f);
}

} // namespace
