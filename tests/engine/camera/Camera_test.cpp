/*
 * Checks how a camera maps between world, screen and viewport points, how it treats its settings,
 * and which camera counts as the main one. Screen points are in pixels from the bottom left,
 * viewport points run from 0 to 1 across the view, and in both z is the distance along the
 * camera's forward. Expected values come from the half height of the view, which is the
 * orthographic size, or the distance times the tangent of half the field of view, and from the
 * aspect, width over height.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& expected, const Vector3& actual, float eps = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

class CameraTest : public testkit::EngineTest {
protected:
    Camera& MakeCamera(bool orthographic, Vector3 position, Vector3 euler = {}, std::string name = "Cam") {
        GameObject* o = GameObject::Create(std::move(name));
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        Camera& c = o->AddComponent<Camera>();
        c.SetOrthographic(orthographic);
        return c;
    }
};

struct Pose {
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<Pose> {};

// Needs no expected numbers: a screen point goes to the world and back and must return to itself,
// for each pose. The looser 2e-2 is in pixels, where coordinates reach 1920 and floats are
// coarser; viewport points are held to 1e-4.
TEST_P(CameraRoundTrip, ScreenAndWorldPointsMapBackAndForth) {
    const Pose pose = GetParam();
    Camera& cam = MakeCamera(pose.orthographic, pose.position, pose.euler);
    for (const Vector3 screen : {Vector3{540, 960, 10}, Vector3{0, 0, 1}, Vector3{1080, 1920, 31.86f}, Vector3{200, 1500, 3}}) {
        const Vector3 world = cam.ScreenToWorldPoint(screen);
        ExpectNear(screen, cam.WorldToScreenPoint(world), 2e-2f);
        ExpectNear(cam.ScreenToViewportPoint(screen), cam.WorldToViewportPoint(world), 1e-4f);
        // The depth is the distance along the camera's forward.
        EXPECT_NEAR(screen.z, Vector3::Dot(world - pose.position, cam.transform().forward()), 1e-3f);
        // Every point of the screen point's ray lies under that screen point.
        const Ray ray = cam.ScreenPointToRay(screen);
        for (float along : {0.f, 5.f, 40.f}) {
            const Vector3 back = cam.WorldToScreenPoint(ray.GetPoint(along));
            EXPECT_NEAR(screen.x, back.x, 2e-2f);
            EXPECT_NEAR(screen.y, back.y, 2e-2f);
        }
        // The ray starts on the near plane, not at the camera's position.
        EXPECT_NEAR(cam.nearClipPlane(), Vector3::Dot(ray.origin - pose.position, cam.transform().forward()), 1e-4f);
    }
}

// Each projection gets a plain view along z, a turned and moved one, and one straight down, where
// forward is parallel to the world's up axis.
INSTANTIATE_TEST_SUITE_P(BothKinds, CameraRoundTrip,
                         ::testing::Values(Pose{false, {0, 0, -10}, {}}, Pose{false, {3, 22.2f, -5.4f}, {20, -35, 0}},
                                           Pose{false, {0, 10, 0}, {90, 0, 0}}, Pose{true, {0, 0, -10}, {}},
                                           Pose{true, {-4, 2, 7}, {0, 180, 15}}, Pose{true, {0, 10, 0}, {90, 0, 0}}));

TEST_F(CameraTest, OrthographicViewSpansTwiceItsSizeInHeight) {
    Application::SetScreenSize(1080, 1920);
    Camera& cam = MakeCamera(true, {2, 3, -10});
    cam.SetOrthographicSize(5);
    ExpectNear({2, 3, 0}, cam.ScreenToWorldPoint({540, 960, 10}));
    // The top right corner is half a height (5) up and half a width (5 * 1080 / 1920 = 2.8125) to
    // the right of the centre.
    ExpectNear({2 + 5 * 0.5625f, 8, 0}, cam.ScreenToWorldPoint({1080, 1920, 10}));
    ExpectNear({2 - 5 * 0.5625f, -2, 5}, cam.ScreenToWorldPoint({0, 0, 15}));
    // Depth does not change where a screen point lands sideways, and every ray runs straight ahead.
    const Ray ray = cam.ScreenPointToRay({100, 700, 0});
    ExpectNear({0, 0, 1}, ray.direction, 1e-5f);
    // Turned round to look along -z, the screen's right is the world's -x.
    Camera& back = MakeCamera(true, {0, 0, 10}, {0, 180, 0}, "Back");
    ExpectNear({-5 * 0.5625f, 0, 0}, back.ScreenToWorldPoint({1080, 960, 10}));
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
    Application::SetScreenSize(1000, 1000);
    Camera& cam = MakeCamera(false, {0, 0, 0});
    cam.SetFieldOfView(90);  // the view's half height equals the distance
    // At distance 2 the half height is 2 * tan(45) = 2, and on a square screen the half width too,
    // so the viewport's top right corner is at (2, 2).
    ExpectNear({2, 2, 2}, cam.ViewportToWorldPoint({1, 1, 2}));
    // Pixel 750 of 1000 is halfway from the centre to the top edge, so at distance 10 it is 5 up;
    // pixel 0 is the left edge, 10 across.
    ExpectNear({-10, 5, 10}, cam.ScreenToWorldPoint({0, 750, 10}));
    cam.SetFieldOfView(60);
    ExpectNear({0.5f, 1.f, 4.f}, cam.WorldToViewportPoint({0, std::tan(30 * Mathf::Deg2Rad) * 4, 4}), 1e-4f);
    // Looking down from above: the screen's centre sees straight below.
    Camera& down = MakeCamera(false, {0, 10, 0}, {90, 0, 0}, "Down");
    ExpectNear({0, 0, 0}, down.ScreenToWorldPoint({500, 500, 10}));
    EXPECT_LT(down.WorldToScreenPoint({0, 20, 0}).z, 0.f);  // behind the camera
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilSet) {
    Application::SetScreenSize(1080, 1920);
    Camera& cam = MakeCamera(false, {});
    EXPECT_FLOAT_EQ(0.5625f, cam.aspect());
    Application::SetScreenSize(1920, 1080);
    EXPECT_FLOAT_EQ(1920.f / 1080.f, cam.aspect());
    cam.SetAspect(9.f / 16.f);
    Application::SetScreenSize(800, 800);
    EXPECT_FLOAT_EQ(0.5625f, cam.aspect());
    // A wider aspect shows more sideways at the same height.
    ExpectNear({0.5625f * std::tan(30 * Mathf::Deg2Rad), std::tan(30 * Mathf::Deg2Rad), 1}, cam.ViewportToWorldPoint({1, 1, 1}));
    cam.ResetAspect();
    EXPECT_FLOAT_EQ(1.f, cam.aspect());
    // A screen of no size has no ratio of its own; the aspect still reads 1 and projection gives
    // finite numbers.
    Application::SetScreenSize(0, 0);
    EXPECT_FLOAT_EQ(1.f, cam.aspect());
    EXPECT_TRUE(std::isfinite(cam.WorldToScreenPoint({1, 1, 1}).x));
}

TEST_F(CameraTest, UnusableSettingsAreLoggedAndKept) {
    Camera& cam = MakeCamera(false, {});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is among the values because it compares false with everything, so a plain test for too
    // small or too large would not catch it.
    for (float fov : {0.f, 180.f, -30.f, nan}) cam.SetFieldOfView(fov);
    for (float size : {0.f, -1.f, nan}) cam.SetOrthographicSize(size);
    for (float aspect : {0.f, -2.f, nan}) cam.SetAspect(aspect);
    // Each plane is checked against the other's current value: 2000 fails against far at 1000, and
    // since near then stays 0.3, far at 0.1 fails in turn.
    cam.SetNearClipPlane(2000.f);
    cam.SetFarClipPlane(0.1f);
    EXPECT_FLOAT_EQ(60.f, cam.fieldOfView());
    EXPECT_FLOAT_EQ(5.f, cam.orthographicSize());
    EXPECT_FLOAT_EQ(0.5625f, cam.aspect());
    EXPECT_FLOAT_EQ(0.3f, cam.nearClipPlane());
    EXPECT_FLOAT_EQ(1000.f, cam.farClipPlane());
    EXPECT_EQ(4u, Log::Count("field of view"));
    EXPECT_EQ(3u, Log::Count("orthographic size"));
    EXPECT_EQ(3u, Log::Count("aspect"));
    EXPECT_TRUE(Log::Contains("Camera Cam: near plane 2000 is not in front of the far plane 1000; it stays 0.3"));
    EXPECT_TRUE(Log::Contains("Camera Cam: far plane 0.1 is not behind the near plane 0.3; it stays 1000"));
}

TEST_F(CameraTest, MainIsTheFirstShownEnabledTaggedCamera) {
    EXPECT_EQ(nullptr, Camera::main());
    Camera& plain = MakeCamera(false, {}, {}, "Plain");
    EXPECT_EQ(&plain, Camera::main());  // no tagged one: the first shown camera
    Camera& first = MakeCamera(false, {}, {}, "First");
    Camera& second = MakeCamera(false, {}, {}, "Second");
    first.gameObject().SetTag(Camera::kMainCameraTag);
    second.gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(&first, Camera::main());
    first.gameObject().SetActive(false);
    EXPECT_EQ(&second, Camera::main());
    second.SetEnabled(false);
    EXPECT_EQ(&plain, Camera::main());
    // Enabled again so that second would be main, as first is still inactive; the fallback to
    // plain below then comes from the destroy alone.
    second.SetEnabled(true);
    GameObject::Destroy(&second.gameObject());
    EXPECT_EQ(&plain, Camera::main());  // being destroyed already counts as gone
    Frame();
    EXPECT_EQ(&plain, Camera::main());
}

} // namespace
