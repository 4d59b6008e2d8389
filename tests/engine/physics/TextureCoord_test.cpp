/*
 * Casts rays at quads and boxes and compares the texture coordinates of the hits with values
 * worked out from the shapes' positions. The quad and the flat box share one placement and one
 * table of points, so their tests differ just in how a hit from behind is read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QuadCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TextureCoord = testkit::EngineTest;

Vector2 UvAlong(const Vector3& origin, const Vector3& direction) {
    const auto hit = Physics::Raycast(Ray(origin, direction));
    // Not an assertion that stops the test, since those need a function returning void. On a miss
    // the result is (-1, -1), outside the 0 to 1 range, so the comparison that follows fails too.
    EXPECT_TRUE(hit) << "nothing hit from " << origin.x << ", " << origin.y << ", " << origin.z;
    return hit ? hit->textureCoord : Vector2{-1, -1};
}

void ExpectUv(const Vector2& expected, const Vector2& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
}

// A picture four wide and two high, centred at (10, 5, 0).
GameObject* Picture(bool asQuad) {
    GameObject* o = GameObject::Create("Picture");
    o->transform().SetPosition({10, 5, 0});
    // A unit shape scaled so spans x 8 to 12 and y 4 to 6. Hence u = (x - 8) / 4 and v = (y - 4) /
    // 2: the point (9, 5.5) gives (0.25, 0.75).
    o->transform().SetLocalScale({4, 2, 1});
    if (asQuad)
        o->AddComponent<QuadCollider>();
    else
        o->AddComponent<BoxCollider>().SetSize({1, 1, 0});
    return o;
}

const struct {
    Vector3 at;  // on the picture's plane
    Vector2 uv;
} kPicturePoints[] = {
    {{8, 4, 0}, {0, 0}}, {{12, 6, 0}, {1, 1}}, {{10, 5, 0}, {0.5f, 0.5f}}, {{9, 5.5f, 0}, {0.25f, 0.75f}}, {{11.6f, 4.2f, 0}, {0.9f, 0.1f}},
};

TEST_F(TextureCoord, QuadReadsItsOwnCoordinatesFromEitherSide) {
    Picture(true);
    for (const auto& p : kPicturePoints) {
        ExpectUv(p.uv, UvAlong(p.at - Vector3{0, 0, 10}, {0, 0, 1}));
        ExpectUv(p.uv, UvAlong(p.at + Vector3{0, 0, 10}, {0, 0, -1}));
        // The start is offset by exactly the reverse of the direction, so the ray crosses the
        // plane at the same point and must read the same coordinates.
        ExpectUv(p.uv, UvAlong(p.at + Vector3{-3, 1, -6}, Vector3{3, -1, 6}));  // slanted
    }
}

TEST_F(TextureCoord, FlatBoxFrontReadsLikeAQuadAndItsBackMirrors) {
    Picture(false);
    for (const auto& p : kPicturePoints) {
        ExpectUv(p.uv, UvAlong(p.at - Vector3{0, 0, 10}, {0, 0, 1}));
        ExpectUv({1 - p.uv.x, p.uv.y}, UvAlong(p.at + Vector3{0, 0, 10}, {0, 0, -1}));
    }
}

TEST_F(TextureCoord, TurnedQuadKeepsItsCoordinates) {
    // Turned half round y: its front now faces +z and its left edge lies at world +x.
    GameObject* o = Picture(true);
    o->transform().SetEulerAngles({0, 180, 0});
    ExpectUv({0, 0}, UvAlong({12, 4, 10}, {0, 0, -1}));
    // The half turn about x = 10 takes world x = 11 to 9 on the unturned picture, so u = (9 - 8) /
    // 4 = 0.25. This ray meets the back.
    ExpectUv({0.25f, 0.75f}, UvAlong({11, 5.5f, -10}, {0, 0, 1}));
}

TEST_F(TextureCoord, BoxFacesReadAsSeenFromOutside) {
    GameObject* o = GameObject::Create("Crate");
    o->AddComponent<BoxCollider>().SetSize({2, 2, 2});
    // The crate spans -1 to 1. On the front u = (x + 1) / 2, so -0.5 gives 0.25, and on the back
    // it runs the other way, giving 0.75. The right side takes u from z and the left side mirrors
    // it. The top takes v from z, 0.5 giving 0.75, and the bottom mirrors that to 0.25.
    const struct {
        Vector3 origin, direction;
        Vector2 uv;
        Vector3 normal;
    } faces[] = {
        {{-0.5f, 0.5f, -5}, {0, 0, 1}, {0.25f, 0.75f}, {0, 0, -1}},  // front
        {{-0.5f, 0.5f, 5}, {0, 0, -1}, {0.75f, 0.75f}, {0, 0, 1}},   // back
        {{5, 0.5f, -0.5f}, {-1, 0, 0}, {0.25f, 0.75f}, {1, 0, 0}},   // right side
        {{-5, 0.5f, -0.5f}, {1, 0, 0}, {0.75f, 0.75f}, {-1, 0, 0}},  // left side
        {{-0.5f, 5, 0.5f}, {0, -1, 0}, {0.25f, 0.75f}, {0, 1, 0}},   // top
        {{-0.5f, -5, 0.5f}, {0, 1, 0}, {0.25f, 0.25f}, {0, -1, 0}},  // bottom
    };
    for (const auto& f : faces) {
        const auto hit = Physics::Raycast(Ray(f.origin, f.direction));
        ASSERT_TRUE(hit);
        ExpectUv(f.uv, hit->textureCoord);
        EXPECT_NEAR(f.normal.x, hit->normal.x, 1e-5f);
        EXPECT_NEAR(f.normal.y, hit->normal.y, 1e-5f);
        EXPECT_NEAR(f.normal.z, hit->normal.z, 1e-5f);
    }
}

} // namespace
