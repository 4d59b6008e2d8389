/*
 * Checks the simple one-clip Animation component: it plays for its length in game time, counts its
 * plays, and can be copied.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using LegacyAnimation = testkit::EngineTest;

TEST_F(LegacyAnimation, PlaysItsClipOnceForItsLengthInGameTime) {
    auto& anim = GameObject::Create("Barrier")->AddComponent<Animation>("Fall", 0.5f);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_TRUE(anim.Play());
    EXPECT_TRUE(anim.isPlaying());
    Seconds(0.4);
    EXPECT_TRUE(anim.isPlaying());
    // Makes 0.6 s in all, past the clip's 0.5 s.
    Seconds(0.2);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(anim.playCount(), 1);

    GameObject* copy = GameObject::Instantiate(anim.gameObject());
    // A copy keeps the clip but starts with no plays counted.
    EXPECT_EQ(copy->GetComponent<Animation>()->clip, "Fall");
    EXPECT_EQ(copy->GetComponent<Animation>()->playCount(), 0);
    EXPECT_FALSE(GameObject::Create("Empty")->AddComponent<Animation>().Play());
}

} // namespace
