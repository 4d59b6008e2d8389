/*
 * Checks tweens, which move a value of a game object to a target over time, and the easing curves
 * behind them. A test starts a tween, runs frames of 1/60 s, and compares the object's transform
 * with the value worked out for that moment. Tweens live in a list shared by all objects, so Count
 * and IsTweening show whether finished, cancelled and orphaned ones have gone. Options such as
 * delay, loops and the completion callback are chained onto the call that starts the tween.
 */
#include "engine/util/Tween.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/util/Easing.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;

namespace {

class TweenTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        // The engine has to be set up before an object can be created in it.
        EngineTest::SetUp();
        obj = GameObject::Create("Button");
    }
    GameObject* obj = nullptr;
    Vector3 scale() const { return obj->transform().localScale(); }
    float x() const { return obj->transform().position().x; }
};

void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_TRUE(Vector3::Near(a, b)) << a.x << "," << a.y << "," << a.z; }

TEST_F(TweenTest, ReachesItsTargetExactlyWhenItsTimeIsUpAndThenCompletesOnce) {
    int completions = 0;
    auto tween = Tween::ScaleTo(*obj, {3, 3, 1}, 1.f).OnComplete([&] { ++completions; });
    Frames(30);
    // Half of the 60 frames: from scale 1 to 3 gives 2.
    ExpectNear(scale(), {2, 2, 1});
    // 59 frames in all, one short of the end.
    Frames(29);
    EXPECT_LT(scale().x, 3.f);
    EXPECT_TRUE(tween.running());
    EXPECT_EQ(completions, 0);
    Frame();
    // Compared exactly: the last step sets the target itself, so no rounding is left over.
    EXPECT_EQ(scale(), Vector3(3, 3, 1));
    EXPECT_FALSE(tween.running());
    EXPECT_FALSE(Tween::IsTweening(*obj));
    // Runs on past the end to catch a callback that fires again.
    Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EasesInAndOutAroundAnExactMidpoint) {
    obj->transform().SetPosition({0, 0, 0});
    Tween::MoveTo(*obj, {10, 0, 0}, 1.f, Ease::InOut);
    Frames(15);
    // A quarter of the way in, the eased share is 2 * 0.25² = 0.125, which is 1.25 of 10. The slow
    // finish mirrors it: 10 - 1.25 = 8.75.
    EXPECT_NEAR(x(), 1.25f, 1e-3f);  // slow start
    Frames(15);
    EXPECT_NEAR(x(), 5.f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(x(), 8.75f, 1e-3f);  // slow finish
    Frames(15);
    EXPECT_EQ(x(), 10.f);
}

TEST_F(TweenTest, APunchSwingsWithinItsAmountAndEndsWhereItBegan) {
    obj->transform().SetLocalScale({1, 1, 1});
    Tween::PunchScale(*obj, {0.06f, 0.06f, 0}, 1.7f);
    float widest = 1, narrowest = 1;
    // 1.7 s is 102 frames, so the punch is still swinging through all 101 of these and ends in the
    // two after the loop.
    for (int i = 0; i < 101; ++i) {
        Frame();
        widest = std::max(widest, scale().x);
        narrowest = std::min(narrowest, scale().x);
        ASSERT_LE(scale().x, 1.06f + 1e-5f);
        EXPECT_EQ(scale().z, 1.f);
    }
    EXPECT_GT(widest, 1.04f);  // it swings both ways
    EXPECT_LT(narrowest, 0.96f);
    Frames(2);
    ExpectNear(scale(), {1, 1, 1});
    EXPECT_FALSE(Tween::IsTweening(*obj));
}

TEST_F(TweenTest, APunchAddsToOtherMotionOfItsObject) {
    // Something else moves the object up 1 a frame while the punch shakes it sideways.
    obj->transform().SetPosition({0, 0, 0});
    Tween::PunchPosition(*obj, {0.4f, 0, 0}, 0.6f, Ease::InOutBounce);
    for (int i = 0; i < 40; ++i) {
        // The punch must add only its own change each frame. If it wrote a whole position from its
        // start, these steps would be lost and y would not reach 40.
        obj->transform().Translate({0, 1, 0}, true);
        Frame();
        EXPECT_LE(std::fabs(x()), 0.4f + 1e-5f);
    }
    // The punch ends after 36 frames, so by the 40th x is back at 0.
    ExpectNear(obj->transform().position(), {0, 40, 0});
}

TEST(Easing, TheBounceBouncesOffTheStartAndIntoTheEnd) {
    using engine::Easing;
    EXPECT_EQ(Easing::Apply(Ease::InOutBounce, 0.f), 0.f);
    EXPECT_NEAR(Easing::Apply(Ease::InOutBounce, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(Easing::Apply(Ease::InOutBounce, 1.f), 1.f, 1e-6f);
    // Symmetric about the midpoint, within 0..1, and touching down between the bounces.
    for (int i = 1; i < 100; ++i) {
        // Runs through the first half only, 0.005 to 0.495; the mirrored call covers the second.
        const float t = static_cast<float>(i) / 200.f;
        const float v = Easing::Apply(Ease::InOutBounce, t);
        EXPECT_NEAR(v + Easing::Apply(Ease::InOutBounce, 1.f - t), 1.f, 1e-5f);
        EXPECT_GE(v, 0.f);
        EXPECT_LE(v, 0.5f);
    }
    // The bounce curve meets the floor at 1, 2 and 2.5 parts of 2.75. The first half plays it
    // backwards at double speed, so a landing at 1 / 2.75 falls at t = (1 - 0.3636) / 2 = 0.318.
    for (float landing : {1.f, 2.f, 2.5f}) EXPECT_NEAR(Easing::Apply(Ease::InOutBounce, (1.f - landing / 2.75f) / 2), 0.f, 1e-5f);
}

TEST_F(TweenTest, PingPongGoesThereAndBackUntilCancelled) {
    // The play button's pulse: 0.5 s each way, for ever.
    obj->transform().SetLocalScale({1, 1, 1});
    auto pulse = Tween::ScaleTo(*obj, {1.06f, 1.06f, 0}, 0.5f).SetLoopPingPong();
    Frames(30);
    ExpectNear(scale(), {1.06f, 1.06f, 0});
    Frames(15);
    // Halfway back: x is between 1.06 and 1, z between 0 and 1.
    ExpectNear(scale(), {1.03f, 1.03f, 0.5f});
    Frames(15);
    ExpectNear(scale(), {1, 1, 1});
    // Ten whole round trips, so the pulse is again at its start and about to grow when it is
    // cancelled.
    Seconds(10);
    EXPECT_TRUE(pulse.running());
    pulse.Cancel();
    const Vector3 stopped = scale();
    Frames(7);
    // Cancelling leaves the scale as it was at that moment, neither finishing nor rewinding it.
    EXPECT_EQ(scale(), stopped);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, CountedRoundTripsEndBackAtTheStart) {
    obj->transform().SetPosition({0, 0, 0});
    bool done = false;
    // Each way takes 15 frames, so two round trips take 60, and completion comes after the last
    // one, not after each.
    Tween::MoveTo(*obj, {4, 0, 0}, 0.25f).SetLoopPingPong(2).OnComplete([&] { done = true; });
    Frames(45);  // 0.75 s: the second trip's way out
    EXPECT_NEAR(x(), 4.f, 1e-3f);
    EXPECT_FALSE(done);
    Frames(15);
    EXPECT_EQ(x(), 0.f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, BeginsAfterItsDelayFromWhereTheObjectIsThen) {
    obj->transform().SetLocalPosition({0, 0, 0});
    Tween::MoveLocalTo(*obj, {10, 0, 0}, 1.f).SetDelay(0.5f);
    Frames(15);
    obj->transform().SetLocalPosition({6, 0, 0});  // moved by something else while waiting
    Frames(15 + 30);
    // The start is read when the delay ends, not when the tween is made: halfway from 6 to 10 is
    // 8. A start of 0 would give 5.
    EXPECT_NEAR(obj->transform().localPosition().x, 8.f, 1e-3f);
}

TEST_F(TweenTest, FollowsGameTimeUnlessToldToIgnoreTheTimeScale) {
    GameObject* menu = GameObject::Create("Menu");
    obj->transform().SetPosition({0, 0, 0});
    Tween::MoveTo(*obj, {1, 0, 0}, 1.f);
    Tween::MoveTo(*menu, {1, 0, 0}, 1.f).SetIgnoreTimeScale();
    // Game time stands still from here, so only the tween that ignores the scale moves: 30 frames
    // of its 60.
    engine::Time::SetTimeScale(0.f);
    Frames(30);
    EXPECT_EQ(x(), 0.f);
    EXPECT_NEAR(menu->transform().position().x, 0.5f, 1e-3f);
}

// Starts a number tween from its first update and records what the tween hands out.
class Fader : public engine::Behaviour {
public:
    std::vector<float> seen;
    void Update() override {
        // Lasts two frames. The callback holds `this`, and the tween belongs to this component's
        // own object, whose destruction ends it.
        if (!started_) Tween::Value(gameObject(), 2.f, 4.f, 2.f / 60.f, [this](float v) { seen.push_back(v); });
        started_ = true;
    }

private:
    bool started_ = false;
};

TEST_F(TweenTest, HoldsItsStartInTheFrameItIsStartedAndArrivesOnTime) {
    Fader& fader = obj->AddComponent<Fader>();
    Frames(5);  // started in the first frame's update, then two frames of 1/60 s
    // One value for the frame it starts in and two for its length; the two frames left over add
    // nothing. ASSERT guards the indexing below.
    ASSERT_EQ(fader.seen.size(), 3u);
    EXPECT_EQ(fader.seen[0], 2.f);
    EXPECT_NEAR(fader.seen[1], 3.f, 1e-4f);
    EXPECT_EQ(fader.seen[2], 4.f);
}

TEST_F(TweenTest, CancellingAnObjectOrDestroyingItEndsItsTweensQuietly) {
    GameObject* other = GameObject::Create("Other");
    bool completed = false;
    Tween::ScaleTo(*obj, {2, 2, 2}, 1.f).OnComplete([&] { completed = true; });
    Tween::MoveTo(*obj, {5, 0, 0}, 1.f);
    Tween::ScaleTo(*other, {2, 2, 2}, 1.f);
    Frames(6);
    // Ends both tweens of the object, scale and move, without touching those of others.
    Tween::Cancel(*obj);
    EXPECT_FALSE(Tween::IsTweening(*obj));
    EXPECT_TRUE(Tween::IsTweening(*other));

    GameObject::Destroy(other);
    Frame();
    // Well past the 1 s the cancelled tween had, so a late completion would show.
    Seconds(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, ACompletionThatThrowsIsLoggedAndOthersGoOn) {
    GameObject* other = GameObject::Create("Other");
    // Ends after 6 frames, while the other tween still has most of its way to go and must survive
    // the exception.
    Tween::ScaleTo(*obj, {2, 2, 2}, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Tween::ScaleTo(*other, {2, 2, 2}, 0.5f);
    Seconds(1);
    EXPECT_TRUE(engine::Log::Contains("tween failed: boom"));
    EXPECT_EQ(other->transform().localScale(), Vector3(2, 2, 2));
}

} // namespace
