/*
 * Checks box and sphere overlap queries of Physics and the layer names that masks are built from.
 * The tests place balls along the axes and compare the found names as an ordered list, so both the
 * choice and the order of results matter. Layer names are set through static calls and last until
 * the engine is reset.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class OverlapTest : public testkit::EngineTest {
protected:
    static Collider& Ball(const std::string& name, Vector3 at, int layer = 0, float radius = 0.5f) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        auto& c = o->AddComponent<SphereCollider>();
        c.SetRadius(radius);
        return c;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject().name());
        return out;
    }
};

// The sizes are half extents, so the box reaches 3 along x but only 1 along z. Ahead starts at z =
// 2.5 and is missed until the quarter turn points the long side along z. Far, at z = 10, is out of
// reach both times.
TEST_F(OverlapTest, BoxFindsWhatItTouchesTurnedByItsOrientation) {
    Ball("Ahead", {0, 0, 3});
    Ball("Aside", {3, 0, 0});
    Ball("Far", {0, 0, 10});
    // A box long along x: it reaches the ball at the side, not the one ahead...
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), {3, 1, 1})), (std::vector<std::string>{"Aside"}));
    // ...and turned a quarter about the vertical it reaches the one ahead instead.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), {3, 1, 1}, Quaternion::Euler(0, 90, 0))),
              (std::vector<std::string>{"Ahead"}));
}

TEST_F(OverlapTest, MaskAndCountLimitWhatIsFound) {
    Ball("Coin1", {0, 0, 0}, 8);
    Ball("Wall", {0, 0, 1}, 9);
    Ball("Coin2", {0, 0, 2}, 8);
    Ball("Coin3", {0, 0, 3}, 8);
    const Vector3 half{1, 1, 5};
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), half, Quaternion::identity(), 1 << 8)),
              (std::vector<std::string>{"Coin1", "Coin2", "Coin3"}));
    // The count limit applies to colliders that pass the mask: Wall lies between the first two
    // coins but does not use up one of the two places.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), half, Quaternion::identity(), 1 << 8, 2)),
              (std::vector<std::string>{"Coin1", "Coin2"}));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 1}, 0.1f, 1 << 9));
    // Wall covers z 0.5 to 1.5, far from a probe at z = 5.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 0.1f, 1 << 9));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 1}, 0.1f, 1 << 10));
    // One negative half extent is enough to make the whole box unusable.
    EXPECT_TRUE(Physics::OverlapBox(Vector3::zero(), {-1, 1, 1}).empty());
    EXPECT_TRUE(Log::Contains("Physics.OverlapBox: half extents below zero are not usable; nothing is found"));
}

TEST_F(OverlapTest, LayersAreNamedByTheEngineAndTheGame) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), -1);
    LayerMask::SetLayerName(9, "Obstacle");
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Obstacle");
    // An unknown name adds no bit to the mask, so the result is 32 + 512 = 544.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Obstacle", "Nothing"}), (1 << 5) | (1 << 9));
    LayerMask::SetLayerName(40, "Far");
    EXPECT_TRUE(Log::Contains("LayerMask: layer 40 must be 0 to 31"));
    // A reset drops the names the game gave and keeps the engine's own.
    engine().Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}

} // namespace
