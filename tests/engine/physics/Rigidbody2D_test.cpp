/*
 * Runs 2D bodies through fixed steps and compares their velocities, positions and logged contact
 * events with values worked out by hand. The fixture makes a frame last as long as one fixed step,
 * so a test counts steps by counting frames. Balls and walls come from two helpers that attach a
 * recorder, and the recorders' lines are read back from the shared event log in the order they
 * were told. Tests that need straight flight switch gravity off before the first frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ColliderRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "support/EngineFixture.h"

using namespace engine;
using testkit::EventLog;

namespace {

constexpr float kStep = Time::kFixedStep;

class Bodies : public testkit::EngineTest {
protected:
    // Frames of exactly one fixed step each.
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFrameLength(0.02);
    }
    // The frame length is shared state, so 1/60 is put back here before the base fixture cleans
    // up; otherwise later tests in the same run would step at this fixture's rate.
    void TearDown() override {
        Time::SetFrameLength(1.0 / 60.0);
        EngineTest::TearDown();
    }
    static Rigidbody2D& Ball(const std::string& name, Vector3 at, float radius = 0.25f) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<ColliderRecorder>();
        o->AddComponent<CircleCollider2D>().SetRadius(radius);
        return o->AddComponent<Rigidbody2D>();
    }
    static BoxCollider2D& Wall(const std::string& name, Vector3 at, Vector2 size) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<ColliderRecorder>();
        auto& box = o->AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    // Filters the log by substring, so enter and exit lines both pass while trigger lines drop
    // out, and the order of the log is kept.
    static std::vector<std::string> Collisions() {
        std::vector<std::string> out;
        for (const auto& e : EventLog::events())
            if (e.find("Collision") != std::string::npos) out.push_back(e);
        return out;
    }
};

TEST_F(Bodies, AFallGainsGravityTimesTimeAtEachStep) {
    Rigidbody2D& ball = Ball("Ball", {0, 10, 0});
    // Fifty gains of 9.81 * 0.02 end at -9.81. The drop is 9.81 * 0.0004 * (1 + 2 + ... + 50) =
    // 9.81 * 0.0004 * 1275, about 5.003; the continuous formula would give 4.905, which the
    // tolerance rejects.
    for (int n = 1; n <= 50; ++n) {
        Frame();
        ASSERT_NEAR(ball.velocity().y, -9.81f * kStep * static_cast<float>(n), 1e-4f) << n;
    }
    // Each step moves by the velocity it ends with.
    EXPECT_NEAR(ball.transform().position().y, 10 - 9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);
    EXPECT_EQ(ball.velocity().x, 0.f);
    // The gravity scale and the world's gravity both count.
    ball.SetGravityScale(0.5f);
    // Gravity now points along x, so one step adds 0.5 * 2 * 0.02 = 0.02 to x, and y must keep the
    // speed it fell with.
    Physics2D::SetGravity({2, 0});
    const Vector2 before = ball.velocity();
    Frame();
    EXPECT_NEAR(ball.velocity().x - before.x, 0.5f * 2 * kStep, 1e-5f);
    EXPECT_NEAR(ball.velocity().y, before.y, 1e-5f);
}

TEST_F(Bodies, AForceActsOverOneStepAnImpulseAtOnce) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& pushed = Ball("Pushed", {0, 0, 0});
    Rigidbody2D& kicked = Ball("Kicked", {0, 5, 0});
    kicked.SetMass(2);
    pushed.AddForce({10, 0});
    kicked.AddForce({10, 0}, ForceMode2D::Impulse);
    // A plain force waits for the next step, so the velocity is still untouched here. That step
    // then adds 10 * 0.02 = 0.2, a figure that counts on a default mass of 1.
    EXPECT_EQ(pushed.velocity().x, 0.f);
    EXPECT_NEAR(kicked.velocity().x, 5.f, 1e-5f);  // 10 / 2 before any step
    Frame();
    EXPECT_NEAR(pushed.velocity().x, 10 * kStep, 1e-5f);
    Frame();
    // The force is spent; the speeds hold.
    EXPECT_NEAR(pushed.velocity().x, 10 * kStep, 1e-5f);
    EXPECT_NEAR(kicked.velocity().x, 5.f, 1e-5f);
    EXPECT_NEAR(kicked.transform().position().x, 2 * 5 * kStep, 1e-4f);
}

TEST_F(Bodies, AKinematicBodyHangsUntilMadeDynamic) {
    Rigidbody2D& donut = Ball("Donut", {0, 2, 0});
    donut.SetBodyType(RigidbodyType2D::Kinematic);
    donut.AddForce({0, 100}, ForceMode2D::Impulse);  // ignored
    Frames(20);
    EXPECT_EQ(donut.transform().position().y, 2.f);
    EXPECT_EQ(donut.velocity().y, 0.f);
    donut.SetBodyType(RigidbodyType2D::Dynamic);
    // Ten steps give -1.962, exactly ten gains. The twenty kinematic frames and the refused
    // impulse must therefore leave nothing stored that appears once the body turns dynamic.
    Frames(10);
    EXPECT_NEAR(donut.velocity().y, -9.81f * kStep * 10, 1e-4f);
    EXPECT_LT(donut.transform().position().y, 2.f);
}

TEST_F(Bodies, ABallAtElevenBouncesOffABouncyWallOnce) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& ball = Ball("Ball", {0, 0, 0});
    BoxCollider2D& wall = Wall("Wall", {3, 0, 0}, {0.5f, 10});
    const PhysicsMaterial2D bouncy{0.f, 1.f};
    wall.SetSharedMaterial(bouncy);
    ball.GetComponent<CircleCollider2D>()->SetSharedMaterial(bouncy);
    ball.SetVelocity({11, 0});
    // The wall's near face is at 3 - 0.25 = 2.75, so the ball touches with its centre at 2.5. At
    // 0.22 a step that happens during the twelfth step, and the remaining frames carry it back
    // past x = 0.
    Frames(30);
    EXPECT_NEAR(ball.velocity().x, -11.f, 1e-3f);
    EXPECT_NEAR(ball.velocity().y, 0.f, 1e-4f);
    EXPECT_LT(ball.transform().position().x, 0.f);
    EXPECT_EQ(Collisions(), (std::vector<std::string>{"Ball.CollisionEnter2D(Wall)", "Wall.CollisionEnter2D(Ball)",
                                                      "Ball.CollisionExit2D(Wall)", "Wall.CollisionExit2D(Ball)"}));
}

TEST_F(Bodies, NoStepWhileTimeStandsStill) {
    Rigidbody2D& ball = Ball("Ball", {0, 0, 0});
    ball.SetVelocity({3, 0});
    Time::SetTimeScale(0);
    const auto steps = Time::fixedStepCount();
    Frames(20);
    EXPECT_EQ(Time::fixedStepCount(), steps);
    EXPECT_EQ(ball.transform().position(), Vector3(0, 0, 0));
    // Exact equality also covers gravity, which is still on in this test: without a step it adds
    // nothing to y.
    EXPECT_EQ(ball.velocity(), Vector2(3, 0));
    Time::SetTimeScale(1);
    Frame();
    EXPECT_GT(ball.transform().position().x, 0.f);
}

TEST_F(Bodies, AWrittenTransformMovesItsBodyAndKeepsTheVelocity) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& ball = Ball("Ball", {0, 0, 0});
    ball.transform().SetLocalScale({1, 1, 1});
    ball.SetVelocity({1, 0});
    Frames(5);
    // Five steps have brought the ball to x = 0.1. The written position replaces that, and the
    // next step starts from it: -4 + 0.02 = -3.98.
    ball.transform().SetPosition({-4, 1, 7});
    Frame();
    EXPECT_NEAR(ball.transform().position().x, -4 + kStep, 1e-5f);
    EXPECT_EQ(ball.transform().position().y, 1.f);
    EXPECT_EQ(ball.transform().position().z, 7.f);  // z is the transform's own
    EXPECT_EQ(ball.velocity(), Vector2(1, 0));
}

TEST_F(Bodies, CollidersWithoutABodyFollowTheirTransformsAndShapes) {
    Physics2D::SetGravity({0, -10});
    Rigidbody2D& ball = Ball("Ball", {0, 3, 0});
    BoxCollider2D& floor = Wall("Floor", {0, -20, 0}, {4, 1});
    // Moved up under the ball and widened: the ball lands on it.
    floor.transform().SetPosition({5, 0, 0});
    // Width 4 scaled by 4 is 16, so the floor spans x from -3 to 13 and lies under the ball at x =
    // 0. At scale 1 it spans 3 to 7 and misses it. Its top is at y = 0.5.
    floor.transform().SetLocalScale({4, 1, 1});
    Frames(100);
    EXPECT_NEAR(ball.transform().position().y, 0.5f + 0.25f, 0.03f);
    EXPECT_NEAR(ball.velocity().y, 0.f, 0.05f);
    // Shrunk back, the floor no longer reaches under the ball, which falls again.
    floor.transform().SetLocalScale({1, 1, 1});
    Frames(20);
    EXPECT_LT(ball.transform().position().y, 0.f);
}

TEST_F(Bodies, TheSameStartGivesTheSamePosesStepByStep) {
    auto run = [&] {
        engine().Reset();
        // Set again after the reset, so that both runs take one step per frame whatever the reset
        // does to the time settings.
        Time::SetFrameLength(0.02);
        Random::InitState(7);
        Wall("Floor", {0, -3, 0}, {20, 1});
        std::vector<Rigidbody2D*> balls;
        for (int i = 0; i < 8; ++i) {
            // The numbers are drawn in a fixed order, because a braced list evaluates its elements
            // from left to right. With the same seed, each ball gets the same start in both runs.
            balls.push_back(&Ball("Ball" + std::to_string(i), {Random::Range(-3.f, 3.f), Random::Range(0.f, 6.f), 0}));
            balls.back()->SetVelocity({Random::Range(-2.f, 2.f), 0});
        }
        std::vector<Vector3> poses;
        for (int step = 0; step < 120; ++step) {
            Frame();
            for (Rigidbody2D* b : balls) poses.push_back(b->transform().position());
        }
        return poses;
    };
    const std::vector<Vector3> first = run();
    const std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    // The comparison is exact, without tolerance. Poses are stored eight to a step, so a failing
    // index of 19 means ball 3 after the third step.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << i;
}

TEST_F(Bodies, TriggersAndBodilessPairsKeepTheOverlapRule) {
    // A trigger meets the falling ball by overlap; two static walls that overlap touch.
    Rigidbody2D& ball = Ball("Ball", {0, 2, 0});
    BoxCollider2D& zone = Wall("Zone", {0, 0, 0}, {2, 1});
    zone.SetIsTrigger(true);
    Wall("Left", {-5, 0, 0}, {1, 1});
    Wall("Right", {-4, 0, 0}, {1, 1});  // edge to edge with Left
    // The walls share the edge x = -4.5 from the start, so their events come before the ball's,
    // which must first fall 1.25 to reach the zone's top at 0.5.
    Frames(60);
    std::vector<std::string> enters;
    for (const auto& e : EventLog::events())
        if (e.find("Enter") != std::string::npos) enters.push_back(e);
    EXPECT_EQ(enters, (std::vector<std::string>{"Left.CollisionEnter2D(Right)", "Right.CollisionEnter2D(Left)",
                                                "Ball.TriggerEnter2D(Zone)", "Zone.TriggerEnter2D(Ball)"}));
    EXPECT_LT(ball.transform().position().y, -1.f);  // passed through the trigger
}

} // namespace
