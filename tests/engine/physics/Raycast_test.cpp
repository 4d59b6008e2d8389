/*
 * Checks 3D rays and sphere overlaps of Physics against boxes and spheres placed so that distances
 * can be worked out by hand. Most tests fire the same ray, from z = -10 along +z, and compare the
 * name of the first object it meets. Queries follow changes directly, with no frame run between
 * them, so they must reflect the present state of transforms, layers and colliders. Bad arguments
 * are expected to find nothing and be logged.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QuadCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Compares each component on its own, since turned and scaled shapes bring small rounding errors.
void ExpectNear(const Vector3& expected, const Vector3& actual, float eps = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

class RaycastTest : public testkit::EngineTest {
protected:
    static BoxCollider& Box(const std::string& name, Vector3 at, Vector3 size = Vector3::one(), int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        auto& c = o->AddComponent<BoxCollider>();
        c.SetSize(size);
        return c;
    }
    static SphereCollider& Ball(const std::string& name, Vector3 at, float radius) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        auto& c = o->AddComponent<SphereCollider>();
        c.SetRadius(radius);
        return c;
    }
    // An empty name stands for no hit, which lets the tables and comparisons below treat a miss
    // like another result.
    static std::string HitName(const Ray& ray, float maxDistance = Physics::kInfinity, int mask = Physics::kAllLayers) {
        const auto hit = Physics::Raycast(ray, maxDistance, mask);
        return hit ? hit->gameObject->name() : "";
    }
    // A unit box centred at z is met at distance z + 10 - 0.5.
    const Ray ahead_{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(RaycastTest, NearestTakingPartColliderIsHit) {
    SphereCollider& ball = Ball("Ball", {0, 0, 5}, 1);
    BoxCollider& near = Box("Near", {0, 0, 10});
    Box("Far", {0, 0, 20});
    Box("Aside", {3, 0, 0});

    const auto hit = Physics::Raycast(ahead_);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&ball, hit->collider);
    // The ball's near side is at z = 5 - 1 = 4, which is 14 from the start. Near follows at 19.5
    // and Far at 29.5, while Aside is off the line.
    EXPECT_FLOAT_EQ(14.f, hit->distance);
    ExpectNear({0, 0, 4}, hit->point);
    ExpectNear({0, 0, -1}, hit->normal);

    // Colliders are taken out one at a time, by object, by component and by destruction, so that
    // the next one behind becomes the nearest.
    ball.gameObject().SetActive(false);
    EXPECT_EQ("Near", HitName(ahead_));
    near.SetEnabled(false);
    EXPECT_EQ("Far", HitName(ahead_));
    EXPECT_EQ("", HitName(ahead_, 29.4f));  // Far's front face is 29.5 away
    GameObject::Destroy(GameObject::Find("Far"));  // gone at once for queries
    EXPECT_EQ("", HitName(ahead_));

    EXPECT_TRUE(Physics::RaycastAll(ahead_).empty());
    ball.gameObject().SetActive(true);
    near.SetEnabled(true);
    // Bringing both back shows that switching off was not permanent. The hits are listed from near
    // to far, 14 before 19.5.
    const auto both = Physics::RaycastAll(ahead_);
    ASSERT_EQ(2u, both.size());
    EXPECT_EQ("Ball", both[0].gameObject->name());
    EXPECT_EQ("Near", both[1].gameObject->name());
}

TEST_F(RaycastTest, BoxesTurnAndScaleWithTheirObject) {
    // Scaled four times along its own x and turned a quarter round y: four deep, one wide.
    BoxCollider& box = Box("Long", {0, 0, 0});
    box.transform().SetLocalScale({4, 1, 1});
    box.transform().SetEulerAngles({0, 90, 0});
    const auto hit = Physics::Raycast(ahead_);
    ASSERT_TRUE(hit);
    // The turned box reaches from z = -2 to z = 2, so the ray meets it after 8 units. Across, it
    // is still one unit wide, which is why x = 0.6 misses and x = 0.4 hits.
    EXPECT_NEAR(8.f, hit->distance, 1e-4f);
    ExpectNear({0, 0, -1}, hit->normal);
    EXPECT_FALSE(Physics::Raycast(Ray({0.6f, 0, -10}, {0, 0, 1})));
    EXPECT_TRUE(Physics::Raycast(Ray({0.4f, 0, -10}, {0, 0, 1})));

    // A parent's scale and turn carry over, and the collider's centre is in local space.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("Child", parent);
    child->transform().SetLocalPosition({5, 0, 0});  // world (0, 10, 0)
    child->AddComponent<BoxCollider>().SetCenter({1, 0, 0});  // world (0, 12, 0), two wide
    const auto up = Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}));
    ASSERT_TRUE(up);
    EXPECT_EQ("Child", up->gameObject->name());
    // The box centre is at y = 12 and its half size is 0.5 * 2 = 1, so the lower face is at 11.
    EXPECT_NEAR(11.f, up->distance, 1e-4f);
    ExpectNear({0, -1, 0}, up->normal);
}

TEST_F(RaycastTest, RaysStartingInsideAColliderPassThroughIt) {
    Ball("Around", {0, 0, -10}, 2);
    Box("Inner", {0, 0, -10}, {1, 1, 1});
    Box("Ahead", {0, 0, 0});
    // The far sides of Around and Inner, 2 and 0.5 units along the ray, are not hits either. This
    // differs from the 2D rays, which report a collider they start in at distance 0.
    EXPECT_EQ("Ahead", HitName(ahead_));
    EXPECT_EQ("Ahead", HitName({{0, 0, -10}, {0, 0, 1}}, 9.5f));  // the face lies at exactly 9.5
}

TEST_F(RaycastTest, LayerMasksPickTheLayersSearched) {
    Box("L0", {0, 0, 0}, Vector3::one(), 0);
    Box("L3", {0, 0, 5}, Vector3::one(), 3);
    Box("L8", {0, 0, 10}, Vector3::one(), 8);
    Box("L40", {0, 0, -5}, Vector3::one(), 40);  // no such layer
    const struct {
        int mask;
        const char* hit;
    } cases[] = {
        {Physics::kAllLayers, "L40"}, {1 << 0, "L0"}, {1 << 3, "L3"}, {(1 << 8) | (1 << 3), "L3"},
        {1 << 8, "L8"},               {1 << 5, ""},   {0, ""},        {~(1 << 0), "L3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.hit, HitName(ahead_, Physics::kInfinity, c.mask)) << "mask " << c.mask;
    // The ball covers z 0.5 to 4.5, which just touches the back of L0 and the front of L3.
    EXPECT_EQ(2u, Physics::OverlapSphere({0, 0, 2.5f}, 2.f, (1 << 0) | (1 << 3)).size());
}

TEST_F(RaycastTest, TriggersAreHitUnlessQueriesSkipThem) {
    Box("Zone", {0, 0, 0}).SetIsTrigger(true);
    Box("Wall", {0, 0, 5});
    EXPECT_EQ("Zone", HitName(ahead_));
    // The setting applies to overlap queries as well as rays: the sphere below reaches both
    // objects, and only Wall is counted.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ("Wall", HitName(ahead_));
    EXPECT_EQ(1u, Physics::OverlapSphere({0, 0, 2.5f}, 3.f).size());
}

TEST_F(RaycastTest, OverlapSphereFindsWhatTouchesTheBall) {
    Ball("Touching", {3, 0, 0}, 1);           // surfaces meet at x = 2
    Ball("Apart", {3.1f, 0, 0}, 1);
    // Unturned, the box would end at y = 2.1, outside the ball of radius 2. Turned by 45 degrees,
    // its corner comes down to 2.6 - 0.707 = 1.893.
    BoxCollider& turned = Box("Turned", {0, 2.6f, 0});  // its corner reaches down when turned
    turned.transform().SetEulerAngles({0, 0, 45});
    // Its top is at y = -2.5, half a unit clear of the ball.
    Box("Below", {0, -3, 0});
    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 2)) names.push_back(c->gameObject().name());
    EXPECT_EQ((std::vector<std::string>{"Touching", "Turned"}), names);
}

TEST_F(RaycastTest, UnusableQueriesAreLoggedAndFindNothing) {
    Box("Box", {0, 0, 0});
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, -10}, Vector3::zero()));
    EXPECT_FALSE(Physics::Raycast(ahead_, -1.f));
    // NaN compares false with everything, so a plain check for a distance below zero would let it
    // through.
    EXPECT_FALSE(Physics::Raycast(ahead_, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.f).empty());
    EXPECT_TRUE(Log::Contains("Physics.Raycast: the ray has no direction; nothing is hit"));
    EXPECT_TRUE(Log::Contains("Physics.Raycast: distance -1 is not usable; nothing is hit"));
    EXPECT_TRUE(Log::Contains("Physics.OverlapSphere: radius -1 is not usable"));

    BoxCollider& box = *GameObject::Find("Box")->GetComponent<BoxCollider>();
    // One bad component rejects the whole size, so the good values beside it are not taken over
    // either.
    box.SetSize({1, -2, 1});
    GameObject::Find("Box")->AddComponent<SphereCollider>().SetRadius(-3);
    EXPECT_EQ(Vector3::one(), box.size());
    EXPECT_TRUE(Log::Contains("BoxCollider of Box: size (1, -2, 1) is not usable; the size stays as it was"));
    EXPECT_TRUE(Log::Contains("SphereCollider of Box: radius -3 is not usable; the radius stays 0.5"));
}

} // namespace
