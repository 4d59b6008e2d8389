/*
 * Checks that rain is off at first, that the "Play" and "Stop" messages switch it, and that a
 * second stop in a row does no harm.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/ScreenRain.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Rain = testkit::EngineTest;

TEST_F(Rain, StartsAndStopsByName) {
    GameObject* o = GameObject::Create("Rain6");
    auto& rain = o->AddComponent<ScreenRain>();
    EXPECT_FALSE(rain.isRaining());
    o->SendMessage("Play");
    EXPECT_TRUE(rain.isRaining());
    o->SendMessage("Stop");
    o->SendMessage("Stop");
    EXPECT_FALSE(rain.isRaining());
}

} // namespace
