// The decorations' small behaviours.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "pet/AlwaysFace.h"
#include "pet/AxisRotator.h"
#include "pet/clickMe.h"
#include "pet/cloudMove.h"
#include "pet/csRotate.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using Helpers = testkit::EngineTest;

// A cloud moves by its speed a frame and jumps to -12 once past 12: from 11.6 at 0.5 it jumps
// at once; from 11.5 it reaches exactly 12 and jumps on the next frame.
TEST_F(Helpers, ACloudWrapsPastTwelve) {
    struct Case {
        float from;
        std::vector<float> after;
    };
    for (const Case& c : {Case{11.6f, {-12.f, -11.5f}}, Case{11.5f, {12.f, -12.f}}}) {
        GameObject* cloud = GameObject::Create("Cloud");
        cloud->transform().SetPosition({c.from, 3, 4});
        cloud->AddComponent<cloudMove>().speed = 0.5f;
        for (float x : c.after) {
            Frame();
            EXPECT_FLOAT_EQ(cloud->transform().position().x, x) << c.from;
            EXPECT_FLOAT_EQ(cloud->transform().position().z, 4);
        }
        GameObject::Destroy(cloud);
        Frame();
    }
}

// The rotations: degrees a frame about the own axes, or degrees a second times `smooth` (0:
// never turns).
TEST_F(Helpers, RotationsTurnByFrameOrBySecond) {
    GameObject* fan = GameObject::Create("Fan");
    fan->AddComponent<csRotate>().YRotateSpeed = 2.f;
    GameObject* top = GameObject::Create("Top");
    auto& spin = top->AddComponent<AxisRotator>();
    spin.Axis = {0, 60, 0};
    GameObject* still = GameObject::Create("Still");
    auto& none = still->AddComponent<AxisRotator>();
    none.Axis = {30, 60, 90};
    none.smooth = 0.f;
    Frames(10);
    EXPECT_NEAR(fan->transform().eulerAngles().y, 20.f, 1e-3f);
    EXPECT_NEAR(top->transform().eulerAngles().y, 10.f, 1e-3f);
    EXPECT_EQ(still->transform().eulerAngles(), (Vector3{0, 0, 0}));
}

// A tapped decoration squawks once and shows its feathers for 0.4 s; a second tap meanwhile
// does nothing.
TEST_F(Helpers, ATapIsAnsweredOnceIn0_4Seconds) {
    GameObject* parrot = GameObject::Create("Parrot");
    auto& source = parrot->AddComponent<engine::AudioSource>();
    auto& squawk = parrot->AddComponent<clickMe>();
    squawk.squak1 = engine::AudioClip::Silent("s1", 0.1f);
    squawk.squak2 = engine::AudioClip::Silent("s2", 0.1f);
    squawk.squak3 = engine::AudioClip::Silent("s3", 0.1f);
    squawk.perjaPart = GameObject::Create("Feathers", parrot);
    squawk.perjaPart->SetActive(false);
    Frame();
    squawk.OnMouseDown();
    EXPECT_TRUE(squawk.perjaPart->activeSelf());
    EXPECT_EQ(source.playLog().size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("Klik"));
    Seconds(0.2);
    squawk.OnMouseDown();
    EXPECT_EQ(source.playLog().size(), 1u);
    Seconds(0.25);
    EXPECT_FALSE(squawk.perjaPart->activeSelf());
    squawk.OnMouseDown();
    EXPECT_EQ(source.playLog().size(), 2u);
}

// The launched object goes up at 4 units a second when it starts.
TEST_F(Helpers, AlwaysFaceLaunchesUpwards) {
    GameObject* balloon = GameObject::Create("Balloon");
    auto& body = balloon->AddComponent<engine::Rigidbody2D>();
    balloon->AddComponent<AlwaysFace>();
    Frame();
    EXPECT_FLOAT_EQ(body.velocity().y, 4.f);
    EXPECT_TRUE(engine::Log::Contains("OVDEEEEEEEE"));
}

} // namespace
