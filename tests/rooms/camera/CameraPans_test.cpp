/*
 * Drives the camera pans with made-up pointer input, one frame per press, move and release, and
 * checks where the pan, the camera and the hotspots end up. The fixture builds a bare scene with a
 * tagged main camera, a room controller holding only hidden panels, and colliders under the
 * screen's centre. Taps must pass from the pan through the camera to a hotspot, which records the
 * call or leaves a log line. Play::NeSwipe and Managers::Room are global, so they are set before
 * each test and put back after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Toggle.h"
#include "pet/Play.h"
#include "rooms/RoomManager.h"
#include "rooms/camera/KAMERA.h"
#include "rooms/camera/ScrollText.h"
#include "rooms/camera/ScrollerInterStitial.h"
#include "rooms/camera/Swipe12.h"
#include "rooms/camera/cam_scroll.h"
#include "rooms/camera/cam_scroll2.h"
#include "rooms/camera/cam_scroll3.h"
#include "rooms/camera/camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records the gift boxes' openings and the argument they came with.
struct GiftBox : Behaviour {
    std::vector<std::string> opened;
    void Otvori(std::string what) { opened.push_back(what); }
    // Adds Otvori by name to the table inherited from Behaviour. No test calls it directly, so
    // each entry in opened came from a pan's tap.
    const MethodTable& Methods() const override {
        static const MethodTable table = MethodTable::Of<GiftBox>(Behaviour::Methods()).Add("Otvori", &GiftBox::Otvori);
        return table;
    }
};

// The main camera at the origin looking along +z, the room controller's panels (hidden),
// and hotspots 10 units ahead under the screen's centre.
class Pans : public testkit::EngineTest {
protected:
    RoomManager* room = nullptr;
    GameObject* cam = nullptr;
    GameObject* pan = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Play::NeSwipe = false;
        cam = GameObject::Create("Main Camera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->AddComponent<Camera>();
        GameObject* holder = GameObject::Create("Rooms");
        // Switched off before the controller is added, because only its panel pointers are wanted
        // here, not a running house.
        holder->SetActive(false);
        room = &holder->AddComponent<RoomManager>();
        // Takes the addresses of the fields so the loop can fill them in place. A panel the pans
        // start to look at has to be added here too, or its pointer is not set by this fixture.
        for (GameObject** panel : {&room->SettingsSoba, &room->OdgledaoVideoPanel, &room->ShopPanel, &room->QuitPanel,
                                   &room->WatchVideoLiving, &room->InterStitial}) {
            *panel = GameObject::Create("Panel");
            (*panel)->SetActive(false);
        }
        Managers::Room = room;
    }
    void TearDown() override {
        // Cleared before the base teardown so the global does not go on pointing at this test's
        // controller.
        Managers::Room = nullptr;
        Play::NeSwipe = false;
        EngineTest::TearDown();
    }
    // A ray through the screen's centre runs along +z from the origin and meets the collider at
    // (0, 0, 10). The name matters, since the pans choose their reaction by it.
    GiftBox& Hotspot(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition({0, 0, 10});
        o->AddComponent<BoxCollider>();
        return o->AddComponent<GiftBox>();
    }
    template <class P>
    P& MakePan() {
        pan = GameObject::Create("Pan");
        P& p = pan->AddComponent<P>();
        // Lets the new component run a frame before any input arrives.
        Frame();
        return p;
    }
    static constexpr Vector2 kCentre{540, 960};
    // Each phase gets its own frame so the pan sees press, move and release apart. The slide is
    // sideways in pixels: 3 still counts as a tap and 5 does not.
    void Tap(Vector2 at = kCentre, float slide = 0.f) {
        Input::PushPointerDown(at);
        Frame();
        Input::PushPointerMove(at + Vector2{slide, 0});
        Frame();
        Input::PushPointerUp(at + Vector2{slide, 0});
        Frame();
    }
    float PanX() const { return pan->transform().position().x; }
};

TEST_F(Pans, ATapOnTheGiftOpensItUnlessAPanelCoversIt) {
    GiftBox& gift = Hotspot("living-gift");
    MakePan<cam_scroll2>();
    room->ShopPanel->SetActive(true);  // not among the gift's covers
    Tap();
    EXPECT_EQ(gift.opened, (std::vector<std::string>{"poklon"}));
    // Covers are shown one at a time and hidden again, so each must block the tap by itself. The
    // count stays at the one opening made under the shop panel.
    for (GameObject* cover : {room->SettingsSoba, room->QuitPanel, room->WatchVideoLiving}) {
        cover->SetActive(true);
        Tap();
        cover->SetActive(false);
    }
    EXPECT_EQ(gift.opened.size(), 1u);
}

TEST_F(Pans, TheKitchenHotspotHoldsBackForTheShopPanelAndADragIsNoTap) {
    Hotspot("Kujna");
    MakePan<cam_scroll2>();
    Tap(kCentre, 3.f);
    EXPECT_EQ(Log::Count("KliknuoKujna2"), 1u);
    Tap(kCentre, 5.f);  // 4 pixels or more: a drag
    EXPECT_EQ(Log::Count("KliknuoKujna2"), 1u);
    room->ShopPanel->SetActive(true);
    Tap();
    EXPECT_EQ(Log::Count("KliknuoKujna2"), 1u);
}

TEST_F(Pans, TheLivingRoomPanFollowsTheFingerWithinItsLimitsAndTheCameraItsMirror) {
    MakePan<cam_scroll2>();
    Input::PushPointerDown({500, 900});
    Frame();
    Input::PushPointerMove({600, 900});  // "Mouse X" 10: a step of 1.5
    Frame();
    EXPECT_NEAR(PanX(), 1.5f, 1e-4);
    // Forty more moves of 100 pixels would add 40 * 1.5 = 60 units to the first 1.5, far past the
    // limit, so the pan must stop at exactly 28.4.
    for (int i = 0; i < 40; ++i) {
        Input::PushPointerMove({600.f + 100.f * static_cast<float>(i + 1), 900});
        Frame();
    }
    EXPECT_FLOAT_EQ(PanX(), 28.4f);
    EXPECT_LT(cam->transform().position().x, -20.f);  // the camera eases to the mirror, -28.4
    Input::PushPointerUp({600, 900});
    Frame();
    Frame();
    // Once released the pan is held to 24.5, tighter than the 28.4 allowed under the finger; about
    // a second and a half later it is back at its home position.
    EXPECT_FLOAT_EQ(PanX(), 24.5f);
    Seconds(1.6);
    EXPECT_EQ(pan->transform().position(), (Vector3{0, 22.2f, -5.40004f}));
}

TEST_F(Pans, WhileThePetIsStrokedThePanStandsButTheCameraEases) {
    MakePan<cam_scroll2>();
    pan->transform().SetPosition({10, 0, 0});
    Play::NeSwipe = true;
    Input::PushPointerDown({500, 900});
    Frame();
    Input::PushPointerMove({600, 900});
    Frame();
    EXPECT_FLOAT_EQ(PanX(), 10.f);
    // The camera covers 15% of the way to the mirrored pan, here -10, in each frame. The first
    // frame gives -1.5, and the second adds 0.15 * -8.5 for -2.775.
    EXPECT_NEAR(cam->transform().position().x, -1.5f - 0.15f * (-1.5f + 10.f), 1e-4);
}

TEST_F(Pans, TheDoorPanOpensTheChestLogsEveryTapAndComesBackAfterFiveSeconds) {
    GiftBox& chest = Hotspot("LivingChest");
    MakePan<cam_scroll3>();
    Tap();
    EXPECT_EQ(chest.opened, (std::vector<std::string>{""}));
    EXPECT_TRUE(Log::Contains("sta kliknuo LivingChest"));
    // Moves the pan off its home by hand, then brackets the return: still at 5 after 4.9 seconds,
    // home by 5.1.
    pan->transform().SetPosition({5, 0, 0});
    Seconds(4.9);
    EXPECT_FLOAT_EQ(PanX(), 5.f);
    Seconds(0.2);
    EXPECT_EQ(pan->transform().position(), (Vector3{-0.05000051f, 22.2f, -5.40004f}));
}

TEST_F(Pans, TheCubeStepsBackOnAnySwipeRightAndOnOnlyAStrongSwipeLeft) {
    auto& cube = GameObject::Create("Cube")->AddComponent<ScrollerInterStitial>();
    std::vector<Toggle*> faces;
    // One assignment fills both the cube's field and the list, so faces[i] is the cube's face i.
    for (Toggle** f : {&cube.Object1, &cube.Object2, &cube.Object3, &cube.Object4})
        faces.push_back(*f = &GameObject::Create("Face")->AddComponent<Toggle>());
    Frame();
    Tap({500, 500}, 0);  // no swipe at all: nothing
    // No move is sent between the two points, so the direction has to come from where the press
    // and the release happened.
    const auto swipe = [&](Vector2 from, Vector2 to) {
        Input::PushPointerDown(from);
        Frame();
        Input::PushPointerUp(to);
        Frame();
    };
    // The sideways part alone decides a step back, though 10 pixels right is little against 400
    // up. Index 0 wraps to 3.
    swipe({500, 500}, {510, 900});  // mostly up, slightly right: back one face
    EXPECT_EQ(cube.ScreenpOZ, 3);
    EXPECT_FLOAT_EQ(cube.Screen, -90.f);
    swipe({500, 500}, {490, 900});  // slightly left: nothing
    EXPECT_EQ(cube.ScreenpOZ, 3);
    // With 400 pixels left against 10 up the swipe counts, and index 3 wraps to 0. The toggles are
    // read after one more frame.
    swipe({500, 500}, {100, 510});  // left: on one face
    EXPECT_EQ(cube.ScreenpOZ, 0);
    Frame();
    EXPECT_TRUE(faces[0]->isOn());
    EXPECT_FALSE(faces[3]->isOn());
}

TEST_F(Pans, TheFingerPanClampsItsTargetWhenTheFingerLifts) {
    auto& p = GameObject::Create("Finger")->AddComponent<cam_scroll>();
    Frame();
    Input::PushPointerDown({1000, 900});
    Frame();  // the press lets it move from the next frame on
    Frame();  // the drag begins here
    Input::PushPointerMove({0, 900});  // almost a screen: a target about 28 units left
    Frame();
    EXPECT_LT(p.cameraTarget_X, -20.f);
    EXPECT_FALSE(cam_scroll::CanClick);
    // In all the finger has gone 4000 pixels left. At about 28 units per 1000 that would be some
    // 112 units, so the lower limit of -47.6 must have cut it after the release.
    Input::PushPointerMove({-3000, 900});
    Frame();
    Input::PushPointerUp({-3000, 900});
    Frame();
    EXPECT_TRUE(cam_scroll::CanClick);
    EXPECT_GE(p.cameraTarget_X, -47.6f);
}

TEST_F(Pans, ATouchSwipeRestsAfterFiveSecondsAndFollowsAgainLater) {
    auto& s = GameObject::Create("Swipe")->AddComponent<Swipe12>();
    Frame();
    EXPECT_TRUE(Log::Contains("540"));
    Seconds(5.1);
    EXPECT_TRUE(s.stop);
    EXPECT_FLOAT_EQ(s.CameraTarget, -2.93f);
    // The finger stays down from here. The rest does not have to end at the press itself, only
    // within the 1.4 seconds that follow.
    Input::PushPointerDown({500, 900});
    Frame();
    Seconds(1.4);
    EXPECT_FALSE(s.stop);
}

TEST_F(Pans, SmallHelpersSetTheAspectScrollTheTextureAndLogTheAspect) {
    cam->AddComponent<KAMERA>();
    // No frame has run since KAMERA was added, so the aspect must hold straight away.
    EXPECT_FLOAT_EQ(cam->GetComponent<Camera>()->aspect(), 9.f / 16.f);
    GameObject* text = GameObject::Create("Text");
    auto& r = text->AddComponent<MeshRenderer>();
    r.SetMaterial(std::make_shared<Material>());
    text->AddComponent<ScrollText>();
    GameObject::Create("Aspect")->AddComponent<camera>();
    Seconds(2.0);
    // Two seconds give an offset of 0.1, or 0.05 a second; the tolerance of 0.002 allows for 0.04
    // seconds of frame timing.
    EXPECT_NEAR(r.material()->mainTextureOffset.x, 0.1f, 2e-3);
    EXPECT_TRUE(Log::Contains("0.562500ASPECTY"));
}

} // namespace
