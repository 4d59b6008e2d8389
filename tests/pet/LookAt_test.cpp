// The pet's look-at: the room-bound looks and their rest poses, the gaze and head while a
// plate's food is dragged, the pupils' offsets by fullness, and their return to the middle.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/math/Quaternion.h"
#include "kitchen/InventoryManager.h"
#include "pet/EatManager.h"
#include "pet/PupilLook.h"
#include "pet/WardrobeMenager.h"
#include "PetHouse.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class LookAt : public testkit::PetHouse {
protected:
    void OpenLook() {
        Open();
        head = &Named("HeadBone")->transform();
        eyes = &Named("EyesBone")->transform();
    }
    // In the kitchen with a cake on the first plate, taken up and carried a step: the plate's
    // own drag marks the food as dragged and shown, and the pointer then roams freely.
    void CarryACake() {
        Managers::Inventory->HideFoodContainers();
        Managers::Inventory->items().Clear();
        Managers::Inventory->AddItem("food-desserts-1-Cake");
        room->goToKitchen();
        Frame();
        auto* plate = Managers::Inventory->foodContainers[0].container->GetComponent<DragFood>();
        plate->OnMouseDown();
        plate->OnMouseDrag();
        ASSERT_TRUE(DragFood::vucemHranu && DragFood::GledajHranu);
    }
    static bool Near(const Vector3& a, const Vector3& b) {
        auto angle = [](float x) { return std::fmod(std::fmod(x, 360.f) + 360.f, 360.f); };
        auto diff = [&](float p, float q) {
            const float d = std::fabs(angle(p) - angle(q));
            return std::min(d, 360.f - d);
        };
        return diff(a.x, b.x) < 0.01f && diff(a.y, b.y) < 0.01f && diff(a.z, b.z) < 0.01f;
    }
    engine::Transform* head = nullptr;
    engine::Transform* eyes = nullptr;
};

// In the kitchen the head and eyes follow the finger; the first frame after the kitchen is
// left snaps them to their rest poses once, later frames leave them alone. "STAJEEE" is
// logged once as a look begins.
TEST_F(LookAt, RoomLooksSnapToTheirRestPosesOnce) {
    OpenLook();
    room->goToKitchen();
    room->eatCollider->SetActive(true);
    engine::Input::PushPointerMove({300, 700});
    engine::Log::Clear();
    Frames(5);
    EXPECT_EQ(engine::Log::Count("STAJEEE"), 2u);  // the head and the eyes
    EXPECT_EQ(Named("HeadTarget")->transform().position(), (Vector3{300, -700, -708}));
    EXPECT_EQ(Named("EyesTargetKitchen")->transform().position(), (Vector3{-37.5f, 175, 708}));
    room->goToWC();
    Frame();
    EXPECT_TRUE(Near(head->eulerAngles(), {345, 180, 0}));
    EXPECT_TRUE(Near(eyes->eulerAngles(), {0, 0, 0}));
    head->SetEulerAngles({10, 20, 30});
    Frames(3);
    EXPECT_TRUE(Near(head->eulerAngles(), {10, 20, 30}));

    room->goToLivingRoom();
    Frames(2);
    EXPECT_EQ(engine::Log::Count("STAJEEE"), 3u);
    EXPECT_EQ(Named("EyesTarget")->transform().position(), (Vector3{-300, 700, 708}));
    room->goToWC();
    Frame();
    EXPECT_TRUE(Near(eyes->eulerAngles(), {15, -7, 0}));
}

// The pupils while a food is dragged: by the press and the hold, the hungry and full rows
// (fullness exactly 95 is full), kept within their bounds; the release and disabling the eye
// put them back in the middle.
TEST_F(LookAt, ThePupilsFollowTheDraggedFood) {
    OpenLook();
    CarryACake();
    const auto& material = Managers::Wardrobe->rightEye;
    auto* pupil = Named("EyeRight")->GetComponent<PupilLook>();
    struct Case {
        float fullness;
        bool full;
    };
    for (const Case c : {Case{94.9f, false}, Case{95.f, true}}) {
        player->eat->value = c.fullness;
        for (const Vector2 at : {Vector2{0, 0}, Vector2{540, 960}, Vector2{1080, 1920}, Vector2{100, 1800}}) {
            engine::Input::PushPointerDown(at);
            Frame();
            EXPECT_EQ(material->mainTextureOffset, PupilLook::Offset(pupil->LookingMouse, true, c.full));
            engine::Input::PushPointerMove(at + Vector2{1, 1});
            Frame();
            const Vector2 held = material->mainTextureOffset;
            EXPECT_EQ(held, PupilLook::Offset(pupil->LookingMouse, false, c.full));
            if (!c.full) {
                EXPECT_GE(held.x, -0.061f);
                EXPECT_LE(held.x, 0.021f);
                EXPECT_GE(held.y, -0.07f);
                EXPECT_LE(held.y, 0.1f);
            }
            engine::Input::PushPointerUp(at);
            Frame();
            EXPECT_EQ(material->mainTextureOffset, (Vector2{0, 0}));
        }
    }
    engine::Input::PushPointerDown({900, 100});
    Frame();
    pupil->gameObject().SetActive(false);
    EXPECT_EQ(material->mainTextureOffset, (Vector2{0, 0}));
    EXPECT_FALSE(DragFood::vucemHranu);
}

// The rows' clamps: hungry and pressed, the pupil never leaves its eye.
TEST(PupilRows, TheOffsetsKeepTheirClamps) {
    struct Case {
        Vector3 p;
        bool down, full;
        Vector2 offset;
    };
    for (const Case c : {Case{{0, 0, 0}, true, false, {-0.061f, 0.12f}}, Case{{1e4f, 1e4f, 0}, true, false, {-0.061f, 0.121f}},
                         Case{{-1e4f, -1e4f, 0}, true, true, {0.06f, 0.121f}}, Case{{0, 0, 0}, false, false, {0, -0.07f}},
                         Case{{-1e4f, 1e4f, 0}, false, true, {-0.11f, 0.1f}}}) {
        const Vector2 o = PupilLook::Offset(c.p, c.down, c.full);
        EXPECT_NEAR(o.x, c.offset.x, 1e-6f);
        EXPECT_NEAR(o.y, c.offset.y, 1e-6f);
    }
    EXPECT_FLOAT_EQ(PupilLook::Distance(true, false), 2.f);
    EXPECT_FLOAT_EQ(PupilLook::Distance(true, true), 1000.f);
    EXPECT_FLOAT_EQ(PupilLook::Distance(false, true), 100.f);
}

// The head leans with the gaze: on the frame a press begins the hungry way whatever the
// fullness, held with the pet full the mirrored way.
TEST_F(LookAt, TheHeadLeansTheMirroredWayOnceFullAndHeld) {
    OpenLook();
    CarryACake();
    player->eat->value = 96;
    engine::GameObject* gaze = Named("GazeBone");
    // Clear of the fridge, whose press opens the supermarket and ends the drag.
    engine::Input::PushPointerDown({540, 960});
    Frame();
    const engine::Quaternion q = gaze->transform().rotation();
    const Vector3 hungry = engine::Quaternion::Euler({50 * q.x, -60 * q.y, q.z}).eulerAngles();
    EXPECT_TRUE(Near(head->localEulerAngles(), hungry));
    ASSERT_FALSE(Near(hungry, engine::Quaternion::Euler({-50 * q.x, 60 * q.y, q.z}).eulerAngles())) << "the two ways differ here";
    engine::Input::PushPointerMove({541, 960});
    Frame();
    const engine::Quaternion q2 = gaze->transform().rotation();
    EXPECT_TRUE(Near(head->localEulerAngles(), engine::Quaternion::Euler({-50 * q2.x, 60 * q2.y, q2.z}).eulerAngles()));
}

} // namespace
