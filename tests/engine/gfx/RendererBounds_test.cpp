#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/math/Quaternion.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using RendererBounds = testkit::EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(RendererBounds, ASpritesBoxFollowsItsPivotScaleTurnAndParent) {
    // 50 x 100 pixels at 100 to the unit, hanging from its bottom-left corner.
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(50, 100), Rect(0, 0, 50, 100), {0, 0});
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({1, 2, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* o = GameObject::Create("Spike", parent);
    o->transform().SetLocalPosition({0.5f, 0, 0});
    auto& r = o->AddComponent<SpriteRenderer>();
    EXPECT_EQ(r.bounds().size(), Vector3(0, 0, 0));  // no sprite yet
    r.sprite = sprite;
    ExpectNear(r.bounds().min(), {2, 2, 0});
    ExpectNear(r.bounds().size(), {1, 2, 0});
    r.flipX = true;
    ExpectNear(r.bounds().min(), {1, 2, 0});
    r.flipX = false;
    // A quarter turn lays it on its side.
    o->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    ExpectNear(r.bounds().size(), {2, 1, 0});
    ExpectNear(r.bounds().max(), {2, 3, 0});
    // Anything but a sprite is an empty box at its object.
    auto& mesh = GameObject::Create("Cube")->AddComponent<MeshRenderer>();
    EXPECT_EQ(mesh.bounds().size(), Vector3(0, 0, 0));
}

} // namespace
