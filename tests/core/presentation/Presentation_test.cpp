/*
 * Builds small scenes in code, lets frames or seconds of game time pass, then reads the
 * transforms, renderers, image rectangles and log lines that the visual behaviours leave behind.
 * Settings are written straight after AddComponent and before the next frame, so the behaviour's
 * work in that frame already sees them. A frame lasts a sixtieth of a second, which the expected
 * numbers of the curve tests rest on. Behaviours that look at the screen's shape get it from a
 * camera the test tags as the main one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/presentation/ActivateBackground.h"
#include "core/presentation/Helpers.h"
#include "core/presentation/Landscape.h"
#include "core/presentation/Layer.h"
#include "core/presentation/Layer1.h"
#include "core/presentation/LayerGore.h"
#include "core/presentation/LayerbUTTERFLY.h"
#include "core/presentation/PlayButtonTween.h"
#include "core/presentation/SingletonScript.h"
#include "core/presentation/_ResizeSprite.h"
#include "core/presentation/bubblesmove.h"
#include "core/presentation/curveMove.h"
#include "core/presentation/curveRotation.h"
#include "core/presentation/curveScale.h"
#include "core/presentation/lerpScaleStamping.h"
#include "core/presentation/scene_start.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystemRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/util/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Presentation = testkit::EngineTest;

// The tag is what lets the code under test find this camera. The aspect is set by hand, so a test
// can try a screen shape without changing the screen size.
Camera& MainCamera(float aspect) {
    GameObject* o = GameObject::Create("Main");
    o->SetTag(Camera::kMainCameraTag);
    Camera& c = o->AddComponent<Camera>();
    c.SetAspect(aspect);
    return c;
}

// The slide first puts the panel 200 units to the left, so x goes from 10 to -190, and the curve
// then decides how much of the way back it has come: 0 stays at -190, 1 is the starting place.
TEST_F(Presentation, ACurveMoveSlidesBackAndRemovesItself) {
    GameObject* o = GameObject::Create("Panel");
    o->transform().SetPosition({10, 0, 0});
    auto& m = o->AddComponent<curveMove>();
    m.curve = AnimationCurve::Constant(0, 1, 0.f);  // a curve at 0 never moves it back
    m.move_delay_time = 0.1f;
    Frame();
    EXPECT_FLOAT_EQ(o->transform().position().x, -190.f);
    // 1.3 seconds outlast the 0.1 second delay and the one second curve together. By then the
    // component has removed itself while its object stays, so the reference m must not be used
    // from here on.
    Seconds(1.3);
    EXPECT_FLOAT_EQ(o->transform().position().x, -190.f);
    EXPECT_EQ(o->GetComponent<curveMove>(), nullptr);

    GameObject* still = GameObject::Create("Still");
    auto& s = still->AddComponent<curveMove>();
    s.QuickSlideOnEnable = false;
    s.curve = AnimationCurve::Constant(0, 1, 1.f);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(still->transform().position().x, 0.f);

    // A curve held at 1 brings the object home at once: a tenth of a second is enough for x to be
    // 0 again.
    GameObject* back = GameObject::Create("Back");
    back->AddComponent<curveMove>().curve = AnimationCurve::Constant(0, 1, 1.f);
    Seconds(0.1);
    EXPECT_NEAR(back->transform().position().x, 0.f, 1e-4);
}

// Both loops add speed times the frame time to increment, here 30 / 60 = 0.5, and go back to 0
// only when it is greater than 1. The steps are therefore 0.5, 1 and 1.5, and the third one
// restarts.
TEST_F(Presentation, CurveLoopsRestartOnlyOncePastOne) {
    GameObject* o = GameObject::Create("Turn");
    auto& r = o->AddComponent<curveRotation>();
    // The curve runs on to 2 so that values past 1 can still be told apart: it gives 100 degrees
    // at 1 and 150 at 1.5.
    r.curve = AnimationCurve::Linear(0, 0, 2, 200);
    r.speed = 30.f;  // half a unit a frame
    auto& sc = GameObject::Create("Pulse")->AddComponent<curveScale>();
    sc.curve = AnimationCurve::Linear(0, 0, 2, 2);
    sc.speed = 30.f;
    Frame();
    EXPECT_FLOAT_EQ(r.increment, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(r.increment, 1.f);  // exactly 1 goes on
    EXPECT_NEAR(o->transform().eulerAngles().z, 100.f, 1e-3);
    // The curve's value at 1 goes into x and y, while z ends up 0.
    EXPECT_EQ(sc.gameObject().transform().localScale(), (Vector3{1, 1, 0}));
    // This step reaches 1.5, applies the curve there and only then resets, which is why the angle
    // reads 150 while increment already reads 0.
    Frame();
    EXPECT_FLOAT_EQ(r.increment, 0.f);
    EXPECT_NEAR(o->transform().eulerAngles().z, 150.f, 1e-3);  // drawn before the restart
    EXPECT_FLOAT_EQ(sc.increment, 0.f);
}

// The scale starts at 2 so that any write by the behaviour would show. Three frames without a
// curve must give one log line, not three, and the line carries the object's name.
TEST_F(Presentation, AMotionWithoutACurveStandsStillAndSaysSoOnce) {
    GameObject* o = GameObject::Create("Bare");
    o->transform().SetLocalScale({2, 2, 2});
    o->AddComponent<curveScale>().speed = 1.f;
    Frames(3);
    EXPECT_EQ(o->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(Log::Count("curve Bare: no curve"), 1u);
}

// The stamp appears at three times its own scale, 2 * 3 = 6, and is back at 2 within a second.
// Starting from 2 shows that it returns to the scale it had and not to 1.
TEST_F(Presentation, AStampShowsLargeAndShrinksBack) {
    GameObject* o = GameObject::Create("Stamp");
    o->transform().SetLocalScale({2, 2, 2});
    o->AddComponent<lerpScaleStamping>();
    Frame();
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 6.f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2.f);
}

// The offset is speed times time, 1.5 * 1.5 = 2.25, and wrapping at 2 leaves 0.25. Only the offset
// moves; the height of the rectangle stays 1, so the texture is not stretched.
TEST_F(Presentation, TheCloudsTextureScrollsWithGameTimeWrappedBelowTwo) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto& raw = GameObject::Create("Clouds", canvas)->AddComponent<RawImage>();
    auto& b = GameObject::Create("Mover")->AddComponent<bubblesmove>();
    b.Oblaci = &raw;
    b.scrollSpeed = 1.5f;
    Seconds(1.5);
    EXPECT_NEAR(raw.uvRect.y, 0.25f, 1e-3);  // 2.25 wrapped
    EXPECT_EQ(raw.uvRect.height, 1.f);
}

// An alpha of exactly 1 leads to foodJump, and 0.99 already counts as not opaque and ends in Food.
// The jump comes after a delay: it has not begun at 0.1 seconds and is playing by 0.3.
TEST_F(Presentation, AFoodJumpsOnlyWhenItsImageIsFullyOpaque) {
    for (const auto& [alpha, state] : {std::pair{1.f, "foodJump"}, std::pair{0.99f, "Food"}}) {
        // Each round runs the fixture's SetUp and TearDown itself, so the canvas and food of one
        // alpha are not there for the next.
        SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = GameObject::Create("Food", canvas);
        o->AddComponent<Image>().color.a = alpha;
        auto& anim = o->AddComponent<Animator>();
        // The states loop and last a second, so none of them runs out during the 0.3 seconds
        // watched.
        nlohmann::json states = nlohmann::json::array();
        for (const char* st : {"Idle", "Food", "foodJump"}) states.push_back({{"name", st}, {"length", 1}, {"loop", true}});
        anim.SetRuntimeAnimatorController(AnimatorController::FromJson("Foods", {{"states", states}}));
        o->AddComponent<ActivateBackground>();
        Seconds(0.1);
        EXPECT_NE(anim.GetCurrentStateName(), "foodJump");
        Seconds(0.2);
        EXPECT_EQ(anim.GetCurrentStateName(), state);
        TearDown();
    }
}

// Widening does not simply grow with the aspect: 0.6 gives 1.15 and 0.75 gives 1.25, but 0.64 and
// 0.72 between them give no change. Only x is touched, so at 0.75 a scale of (2, 3) becomes (2.5,
// 3).
TEST_F(Presentation, WideScreensWidenTheSpriteByTheirAspect) {
    for (const auto& [aspect, widen] : {std::pair{0.5f, 1.f}, std::pair{0.58f, 1.f}, std::pair{0.6f, 1.15f}, std::pair{0.64f, 1.f},
                                        std::pair{0.72f, 1.f}, std::pair{0.75f, 1.25f}}) {
        SetUp();
        MainCamera(aspect);
        GameObject* o = GameObject::Create("Sprite");
        o->transform().SetLocalScale({2, 3, 1});
        o->AddComponent<_ResizeSprite>();
        Frame();
        EXPECT_FLOAT_EQ(o->transform().localScale().x, 2.f * widen) << aspect;
        EXPECT_FLOAT_EQ(o->transform().localScale().y, 3.f) << aspect;
        TearDown();
    }
}

// An orthographic size is half the view's height, so 8 means 16 units high and, at an aspect of
// 0.5, 8 wide. The two axes are scaled apart from each other, so the picture is stretched to fill
// the view and does not keep its proportions.
TEST_F(Presentation, TheBackgroundFillsTheCameraView) {
    Application::SetScreenSize(1000, 2000);
    Camera& cam = MainCamera(0.5f);
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(8);
    GameObject* bg = GameObject::Create("Bg");
    bg->SetTag(scene_start::kBackgroundTag);
    bg->AddComponent<SpriteRenderer>().sprite = Sprite::Create(std::make_shared<Texture2D>(400, 200));  // 4 x 2 units
    GameObject::Create("Start")->AddComponent<scene_start>();
    Frame();
    EXPECT_FLOAT_EQ(bg->transform().localScale().x, 2.f);  // 8 wide / 4
    EXPECT_FLOAT_EQ(bg->transform().localScale().y, 8.f);  // 16 high / 2
    // The background is found by its tag alone. Without it the fit logs a line and returns, and
    // since FitBackground is static it can be called without the component.
    bg->SetTag("Untagged");
    scene_start::FitBackground();
    EXPECT_TRUE(Log::Contains("no Background to fit"));
}

// One frame is enough for each behaviour to set its value. Layer1 takes its order from its own
// field, and LayerGore sits on a child image but changes the canvas above it.
TEST_F(Presentation, DrawOrderAndOrientationAreSetAtStart) {
    GameObject* sparks = GameObject::Create("Sparks");
    auto& pr = sparks->AddComponent<ParticleSystemRenderer>();
    sparks->AddComponent<Layer>();
    GameObject* dust = GameObject::Create("Dust");
    auto& dr = dust->AddComponent<ParticleSystemRenderer>();
    dust->AddComponent<Layer1>().layerr = 7;
    GameObject* fly = GameObject::Create("Fly");
    auto& fr = fly->AddComponent<SkinnedMeshRenderer>();
    fly->AddComponent<LayerbUTTERFLY>();
    GameObject* canvas = GameObject::Create("Canvas");
    auto& c = canvas->AddComponent<Canvas>();
    GameObject* top = GameObject::Create("Top", canvas);
    top->AddComponent<Image>();
    top->AddComponent<LayerGore>();
    GameObject::Create("Turn")->AddComponent<Landscape>();
    Frame();
    EXPECT_EQ(pr.sortingOrder, 500);
    EXPECT_EQ(dr.sortingOrder, 7);
    EXPECT_EQ(fr.sortingOrder, 10);
    EXPECT_EQ(fr.sortingLayerName, "fire");
    EXPECT_EQ(c.sortingOrder, 254);
    EXPECT_EQ(Application::screenOrientation(), Application::ScreenOrientation::LandscapeLeft);
}

// One breath takes a second: up to 1.06 in the first half and back to 1 in the second. The tween
// must still be running after that, or the button would stop after one breath.
TEST_F(Presentation, TheButtonBreathesForever) {
    GameObject* o = GameObject::Create("Play");
    o->AddComponent<PlayButtonTween>();
    Frame();
    Seconds(0.5);
    EXPECT_NEAR(o->transform().localScale().x, 1.06f, 2e-3);
    Seconds(0.5);
    EXPECT_NEAR(o->transform().localScale().x, 1.f, 2e-3);
    EXPECT_TRUE(Tween::IsTweening(*o));
}

// Keep outlives the change of scene, and Copy finds Instance taken and is destroyed. The two
// frames after the second load leave time for the scene to come in and the copy to go.
TEST_F(Presentation, TheFirstSingletonSurvivesAndALaterCopyGoes) {
    SceneManager::Register(0, "A", [] { GameObject::Create("Keep")->AddComponent<SingletonScript>(); });
    SceneManager::Register(1, "B", [] { GameObject::Create("Copy")->AddComponent<SingletonScript>(); });
    SceneManager::LoadScene(0);
    Frame();
    SceneManager::LoadScene(1);
    Frames(2);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    ASSERT_NE(SingletonScript::Instance, nullptr);
    EXPECT_EQ(SingletonScript::Instance->gameObject().name(), "Keep");
    // Instance is static and outlives the engine's objects, so a reset has to clear it, or the
    // next user would reach a destroyed component.
    engine().Reset();
    EXPECT_EQ(SingletonScript::Instance, nullptr);
}

// Only objects that have a renderer are moved, so Bare and Root keep layer 0 although the walk
// passes through them. Being inactive does not exempt Hidden.
TEST_F(Presentation, RenderersUnderARootMoveToTheLayerHiddenOnesToo) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    GameObject* bare = GameObject::Create("Bare", root);
    Helpers::SetRendererLayerRecursive(*root, 5);
    EXPECT_EQ(hidden->layer(), 5);
    EXPECT_EQ(bare->layer(), 0);
    EXPECT_EQ(root->layer(), 0);
}

} // namespace
