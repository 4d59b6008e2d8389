/*
 * Checks point, circle and ray queries of Physics2D against box, circle and polygon outlines whose
 * positions can be worked out by hand. Each test places its own objects and queries them at once,
 * without running a frame, so a query has to see the current transforms, layers and enabled
 * states. Unusable input is expected to leave a message in Log and change nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Overlap2D : public testkit::EngineTest {
protected:
    // A U opening upwards, 3 wide and 3 high, with a notch 1 wide and 2 deep, placed at (10, 0).
    PolygonCollider2D& Cup() {
        GameObject* o = GameObject::Create("Cup");
        o->transform().SetPosition({10, 0, 0});
        auto& c = o->AddComponent<PolygonCollider2D>();
        c.SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
        return c;
    }
    // Gives an empty name when nothing lies at the point, so hits and misses can be compared in
    // the same way.
    static std::string NameAt(const Vector2& p, int mask = Physics2D::kAllLayers) {
        Collider2D* c = Physics2D::OverlapPoint(p, mask);
        return c ? c->gameObject().name() : "";
    }
};

// The notch spans x 11 to 12 and y 1 to 3 in the world. A bounding box or convex hull would
// wrongly include (11.5, 2), and points exactly on the outline count as inside.
TEST_F(Overlap2D, PointsInAConcavePolygon) {
    Cup();
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{10.5f, 2.5f}, true},  // left arm
        {{12.5f, 2.5f}, true},  // right arm
        {{11.5f, 0.5f}, true},  // bottom
        {{11.5f, 2.f}, false},  // in the notch
        {{11.5f, 1.f}, true},   // on the notch's floor
        {{13.f, 1.5f}, true},   // on the outer edge
        {{10.f, 0.f}, true},    // a corner
        {{13.1f, 1.5f}, false}, {{11.5f, 3.5f}, false}, {{9.5f, -0.1f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.inside ? "Cup" : "", NameAt(c.p)) << c.p.x << ", " << c.p.y;
}

TEST_F(Overlap2D, OutlinesFollowTheObjectsTransform) {
    GameObject* board = GameObject::Create("Board");
    board->transform().SetPosition({0, 5, 0});
    board->transform().SetEulerAngles({0, 0, 90});  // its width now runs along y
    board->transform().SetLocalScale({4, 1, 1});
    auto& box = board->AddComponent<BoxCollider2D>();
    box.SetOffset({0.25f, 0});  // a quarter of its width along its own x: one unit up
    GameObject* coin = GameObject::Create("Coin", board);
    coin->transform().SetLocalPosition({-0.5f, 0, 0});  // world (0, 3)
    coin->transform().SetLocalScale({0.5f, 2, 1});   // radius 0.5 * max(2, 2) = 1 in the world
    coin->AddComponent<CircleCollider2D>();

    // Board's centre is at y = 5 + 0.25 * 4 = 6 and its turned width is 4, so it covers y 4 to 8
    // and x -0.5 to 0.5. The probes sit 0.1 or 0.05 to either side of those edges.
    EXPECT_EQ("Board", NameAt({0, 7.9f}));
    EXPECT_EQ("", NameAt({0, 8.1f}));
    EXPECT_EQ("Board", NameAt({0.45f, 6}));
    EXPECT_EQ("", NameAt({0.55f, 6}));
    // Coin has radius 1 round (0, 3), so along x it ends at 1. Board starts at y = 4 and cannot
    // answer here.
    EXPECT_EQ("Coin", NameAt({0.9f, 3}));
    EXPECT_EQ("", NameAt({1.1f, 3}));
    EXPECT_EQ(1u, Physics2D::OverlapPointAll({0, 4.5f}).size());
    EXPECT_EQ(2u, Physics2D::OverlapPointAll({0, 4}).size());  // Coin's top meets Board's bottom
}

TEST_F(Overlap2D, CirclesTouchOutlinesAndHonourMasks) {
    PolygonCollider2D& cup = Cup();
    cup.gameObject().SetLayer(4);
    GameObject::Create("Ring")->AddComponent<CircleCollider2D>().SetRadius(1);
    // In the notch, clear of the walls, and then just reaching the left one.
    EXPECT_EQ(nullptr, Physics2D::OverlapCircle({11.5f, 2.5f}, 0.4f));
    // The walls at x = 11 and x = 12 are both exactly 0.5 from the centre, so a circle that merely
    // touches an outline counts. The floor is 1.5 away and plays no part.
    ASSERT_NE(nullptr, Physics2D::OverlapCircle({11.5f, 2.5f}, 0.5f));
    EXPECT_EQ(nullptr, Physics2D::OverlapCircle({11.5f, 2.5f}, 0.5f, 1 << 0));
    EXPECT_EQ(&cup, Physics2D::OverlapCircle({11.5f, 2.5f}, 0.5f, 1 << 4));
    // The circle reaches from x = 0 to x = 10. It overlaps Ring, which ends at x = 1, and just
    // touches Cup's left edge at x = 10.
    EXPECT_EQ(2u, Physics2D::OverlapCircleAll({5, 0}, 5.f).size());
    EXPECT_EQ("Ring", NameAt({0.5f, 0.5f}, 1 << 0));
    EXPECT_EQ("", NameAt({0.5f, 0.5f}, 1 << 4));
    // A radius of 1 would reach both walls, so only the disabled collider explains the empty
    // result.
    cup.SetEnabled(false);
    EXPECT_EQ(nullptr, Physics2D::OverlapCircle({11.5f, 2.5f}, 1.f));
}

TEST_F(Overlap2D, RaysFindTheNearestOutline) {
    Cup();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({5, 1.5f, 0});
    ball->AddComponent<CircleCollider2D>().SetRadius(1);

    // Ball's near side is at x = 5 - 1 = 4, ahead of Cup's left edge at x = 10.
    auto hit = Physics2D::Raycast({0, 1.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ("Ball", hit->gameObject->name());
    EXPECT_NEAR(4.f, hit->distance, 1e-4f);
    EXPECT_NEAR(-1.f, hit->normal.x, 1e-4f);

    // Down into the notch: the notch's floor, with its normal facing up.
    hit = Physics2D::Raycast({11.5f, 10}, {0, -3}, 20.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ("Cup", hit->gameObject->name());
    // From y = 10 to the floor at y = 1 is 9 units, although the direction given has length 3:
    // distance is in world units. The fraction is taken of the maximum distance, 9 / 20 = 0.45. A
    // limit of 8.9 therefore stops short of the floor.
    EXPECT_NEAR(9.f, hit->distance, 1e-4f);
    EXPECT_NEAR(0.45f, hit->fraction, 1e-4f);
    EXPECT_NEAR(1.f, hit->normal.y, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({11.5f, 10}, {0, -1}, 8.9f));

    // From inside: hit at once.
    hit = Physics2D::Raycast({5, 1.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ("Ball", hit->gameObject->name());
    EXPECT_EQ(0.f, hit->distance);

    const auto all = Physics2D::RaycastAll({0, 1.5f}, {1, 0});
    // At y = 1.5 the ray crosses both arms of Cup, yet Cup appears once, at its first edge.
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ("Cup", all[1].gameObject->name());
    EXPECT_NEAR(10.f, all[1].distance, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    EXPECT_TRUE(Log::Contains("Physics2D.Raycast: the ray has no direction; nothing is hit"));
}

TEST_F(Overlap2D, UnusableOutlinesAreRefused) {
    PolygonCollider2D& cup = Cup();
    cup.SetPoints({{0, 0}, {1, 1}});
    // A refused outline leaves the eight old points in place, so the collider keeps a usable
    // shape.
    EXPECT_EQ(8u, cup.points().size());
    EXPECT_TRUE(Log::Contains("PolygonCollider2D of Cup: 2 points make no outline; the points stay as they were"));
    cup.gameObject().AddComponent<CircleCollider2D>().SetRadius(-1);
    EXPECT_TRUE(Log::Contains("CircleCollider2D of Cup: radius -1 is not usable; the radius stays 0.5"));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -2).empty());
    EXPECT_TRUE(Log::Contains("Physics2D.OverlapCircle: radius -2 is not usable; nothing is found"));
}

} // namespace
