// The living room's door triggers, thought clouds, the toilet button and the modes' close,
// and the pan's hotspots, in the house.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/ColliderPointer.h"
#include "rooms/taps/gotoWc.h"
#include "support/RoomsFixture.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;

namespace {

class TapTriggers : public testkit::RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        Open();
        ASSERT_TRUE(Shown(room->livingRoom));
    }
    Vector2 On(const char* name) {
        GameObject* o = GameObject::FindAny(name);
        EXPECT_NE(o, nullptr) << name;
        auto p = engine::ColliderPointer::ScreenPointOf(*o);
        EXPECT_TRUE(p.has_value()) << name;
        return p.value_or(Vector2{});
    }
    engine::Transform& Camera() { return engine::Camera::main()->transform(); }
    // Down on `from`, the camera moved by `pan` meanwhile, up at `to`.
    void Tap(Vector2 from, Vector2 to, float pan = 0.f) {
        Input::PushPointerDown(from);
        Frame();
        if (pan != 0.f) {
            engine::Vector3 c = Camera().position();
            c.x += pan;
            Camera().SetPosition(c);
        }
        Input::PushPointerUp(to);
        Frame();
    }
};

TEST_F(TapTriggers, ADoorTapEntersItsRoomUnlessTheCameraMovedEvenSlightly) {
    const Vector2 door = On("VrataSpavaca");
    Tap(door, door, 0.001f);
    Seconds(0.2);
    EXPECT_FALSE(Shown(room->BedRoom));
    // The pan eases the camera back for a while; a tap counts once it stands still again.
    Camera().SetPosition({0, Camera().position().y, Camera().position().z});
    Tap(door, door);
    Seconds(0.2);
    EXPECT_TRUE(Shown(room->BedRoom));
}

TEST_F(TapTriggers, APressOnTheToiletDoorReleasedElsewhereStillEntersIt) {
    Tap(On("VrataWC"), {5, 5});
    Seconds(0.2);
    EXPECT_TRUE(Shown(room->WC));
}

TEST_F(TapTriggers, ACloudEntersItsRoomAtPointerDown) {
    struct Case {
        const char* cloud;
        GameObject* RoomManager::*shown;
    };
    for (const Case c : {Case{"oblakhrana", &RoomManager::Kitchen}, Case{"oblakwc", &RoomManager::WC},
                         Case{"oblakspava", &RoomManager::BedRoom}}) {
        room->goToLivingRoom();
        Seconds(0.2);
        Input::PushPointerDown(On(c.cloud));
        Frame();
        EXPECT_TRUE(Shown(room->*c.shown)) << c.cloud;
        Input::PushPointerUp({5, 5});
        Frame();
    }
}

TEST_F(TapTriggers, TheToiletButtonEntersTheToiletRoom) {
    GameObject::Create("Btn")->AddComponent<gotoWc>().GoWc();
    Seconds(0.2);
    EXPECT_TRUE(Shown(room->WC));
}

TEST_F(TapTriggers, WithTheShopUpTheKitchenHotspotHoldsBackButTheToiletOneEnters) {
    room->ShopPanel->SetActive(true);
    const Vector2 kitchen = On("Kujna");
    Tap(kitchen, kitchen);
    Seconds(0.2);
    EXPECT_FALSE(Shown(room->Kitchen));
    const Vector2 wc = On("WcOde");
    Tap(wc, wc);
    Seconds(0.2);
    EXPECT_TRUE(Shown(room->WC));
}

TEST_F(TapTriggers, TheKitchenHotspotEntersTheKitchenWithNoPanelUp) {
    const Vector2 kitchen = On("Kujna");
    Tap(kitchen, kitchen);
    Seconds(0.2);
    EXPECT_TRUE(Shown(room->Kitchen));
    EXPECT_TRUE(engine::Log::Contains("KliknuoKujna2"));
}

} // namespace

namespace {

// The rewards' gift box, tapped through the living room's pan while it shows.
TEST_F(TapTriggers, ATapOnTheShownGiftBoxOpensItThroughThePan) {
    GameObject* gift = GameObject::FindAny("living-gift");
    ASSERT_NE(gift, nullptr);
    gift->SetActive(true);
    // Panned so that the box, beside the room's middle, stands on the screen.
    GameObject::FindAny("LivingPan")->transform().SetPosition({-2.5f, 0, 0});
    Camera().SetPosition({2.5f, Camera().position().y, Camera().position().z});
    Frame();
    const Vector2 box = On("living-gift");
    Tap(box, box);
    EXPECT_TRUE(room->OpenPause);
    EXPECT_TRUE(Shown(GameObject::FindAny("living-gift-popup")));
}

} // namespace
