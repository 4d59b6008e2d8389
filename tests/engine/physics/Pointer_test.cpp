/*
 * Checks how presses, drags and releases on the screen become mouse events on the object under the
 * pointer. The fixture sets up an orthographic main camera, and its helpers turn world positions
 * into screen points, push them into Input and run a frame. ColliderRecorder writes down what each
 * object hears, and ColliderPointer is asked directly which object is pressed or lies under a
 * point. Press and ScreenPointOf are tested without pointer input.
 */
#include <gtest/gtest.h>

#include "ColliderRecorder.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace engine;
using testkit::EventLog;
using Events = std::vector<std::string>;

namespace {

class Pointer : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* o = GameObject::Create("Main Camera");
        // The tag makes this the main camera that pointer picking looks through. The tests steer
        // picking by changing this camera's mask, projection and enabled state.
        o->SetTag(Camera::kMainCameraTag);
        o->transform().SetPosition({0, 0, -10});
        camera_ = &o->AddComponent<Camera>();
        camera_->SetOrthographic(true);
    }
    template <class C = BoxCollider>
    static GameObject* Thing(const std::string& name, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<ColliderRecorder>();
        o->AddComponent<C>();
        return o;
    }
    // Going through the camera keeps the tests free of any fixed screen size. The camera must be
    // set up as the test wants it before the call, since the point depends on its projection.
    Vector2 Screen(Vector3 world) const { return Vector2(camera_->WorldToScreenPoint(world)); }
    // The helpers each queue one pointer change and then run one frame, so in a test every call
    // stands for a frame of its own.
    void Down(Vector3 world) {
        Input::PushPointerDown(Screen(world));
        Frame();
    }
    void Move(Vector3 world) {
        Input::PushPointerMove(Screen(world));
        Frame();
    }
    void Up(Vector3 world) {
        Input::PushPointerUp(Screen(world));
        Frame();
    }
    Camera* camera_ = nullptr;
};

TEST_F(Pointer, ReleaseAwayFromThePressedColliderStillReachesIt) {
    GameObject* pet = Thing("Pet", {0, 0, 0});
    Thing("Bowl", {3, 0, 0});
    Down({0, 0, 0});
    EXPECT_EQ(pet, ColliderPointer::pressed());
    Move({3, 0, 0});
    Frame();
    Up({3, 0, 0});  // over another collider
    // The held pointer gives one drag per frame, even in the frame where it does not move. Bowl
    // hears nothing although the release is over it, and Pet gets no UpAsButton because the
    // pointer ended elsewhere.
    EXPECT_EQ(EventLog::events(), (Events{"Pet.Down", "Pet.Drag", "Pet.Drag", "Pet.Up"}));
    EXPECT_EQ(nullptr, ColliderPointer::pressed());
    EventLog::Clear();
    // A press that starts over nothing has no owner, so moving onto Pet later does not begin a
    // drag or deliver an Up.
    Down({0, 3, 0});  // over nothing
    Move({0, 0, 0});
    Up({0, 0, 0});
    EXPECT_TRUE(EventLog::events().empty());
}

TEST_F(Pointer, ReleaseOverThePressedColliderCountsAsAButton) {
    Thing("Pet", {0, 0, 0});
    Down({0.2f, 0, 0});
    Move({5, 0, 0});
    Move({-0.3f, 0.3f, 0});  // back over it
    Up({-0.3f, 0.3f, 0});
    // Leaving the collider in between does not matter: UpAsButton depends on where the pointer is
    // at the release.
    EXPECT_EQ(EventLog::events(), (Events{"Pet.Down", "Pet.Drag", "Pet.Drag", "Pet.Up", "Pet.UpAsButton"}));
    // Down and up within one frame.
    EventLog::Clear();
    Input::PushPointerDown(Screen({0, 0, 0}));
    Input::PushPointerUp(Screen({0, 0, 0}));
    Frame();
    // Both changes are handled in order in the one frame, with no drag between them.
    EXPECT_EQ(EventLog::events(), (Events{"Pet.Down", "Pet.Up", "Pet.UpAsButton"}));
}

TEST_F(Pointer, NearestColliderAlongTheViewWins) {
    GameObject* back = Thing("Back", {0, 0, 5});
    GameObject* front = Thing("Front", {0, 0, 0});
    GameObject* flat = Thing<BoxCollider2D>("Flat", {0, 0, -1});
    const Vector2 at = Screen({0, 0, 0});
    // Seen from z = -10, Flat is 9 away, Front's near face 9.5 and Back's 14.5, so 2D and 3D
    // colliders are ranked together by distance.
    EXPECT_EQ(flat, ColliderPointer::ObjectAt(at));
    flat->transform().SetPosition({0, 0, 2});  // now between the two boxes
    EXPECT_EQ(front, ColliderPointer::ObjectAt(at));
    front->SetLayer(5);
    camera_->SetCullingMask(~(1 << 5));  // the camera does not show layer 5
    EXPECT_EQ(flat, ColliderPointer::ObjectAt(at));
    flat->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(back, ColliderPointer::ObjectAt(at));
    back->GetComponent<BoxCollider>()->SetIsTrigger(true);  // triggers take pointer events too
    EXPECT_EQ(back, ColliderPointer::ObjectAt(at));

    // Through a perspective camera a flat collider is met where the ray crosses its plane.
    camera_->SetOrthographic(false);
    GameObject* tile = Thing<BoxCollider2D>("Tile", {3, 0, 10});  // beyond the view's centre line
    const Vector2 tileOnScreen = Screen({3, 0, 10});
    EXPECT_EQ(tile, ColliderPointer::ObjectAt(tileOnScreen));
    // A point at x = 3 and depth 10 from the camera lies on a ray that reaches x = 6 at Tile's
    // depth of 20. Tile covers only x 2.5 to 3.5, so the ray goes past it.
    EXPECT_EQ(nullptr, ColliderPointer::ObjectAt(Screen({3, 0, 0})));  // where x = 3 shows at depth 10
}

TEST_F(Pointer, TheIgnoreRaycastLayerLetsThePointerThrough) {
    GameObject* back = Thing("Back", {0, 0, 5});
    GameObject* cover = Thing<BoxCollider2D>("Cover", {0, 0, 0});
    const Vector2 at = Screen({0, 0, 0});
    EXPECT_EQ(cover, ColliderPointer::ObjectAt(at));
    cover->SetLayer(Physics::kIgnoreRaycastLayer);
    EXPECT_EQ(back, ColliderPointer::ObjectAt(at));
}

TEST_F(Pointer, NothingWithoutAMainCameraAndNothingAfterThePressedObjectGoes) {
    GameObject* pet = Thing("Pet", {0, 0, 0});
    // The screen point is taken while the camera is still enabled, then reused.
    const Vector2 at = Screen({0, 0, 0});
    camera_->SetEnabled(false);
    Input::PushPointerDown(at);
    Frame();
    Input::PushPointerUp(at);
    Frame();
    EXPECT_TRUE(EventLog::events().empty());

    camera_->SetEnabled(true);
    Down({0, 0, 0});
    GameObject::Destroy(pet);
    Frame();  // its last frame: it is being destroyed and hears nothing more
    Frame();
    Up({0, 0, 0});
    // The log was not cleared between the two halves, so the single Down also proves that the
    // press without a camera was silent.
    EXPECT_EQ(EventLog::events(), (Events{"Pet.Down"}));
    EXPECT_EQ(nullptr, ColliderPointer::pressed());
}

TEST_F(Pointer, PressAndScreenPointServeTheScriptDriver) {
    GameObject* pet = Thing<SphereCollider>("Pet", {1, 2, 0});
    GameObject* tile = Thing<BoxCollider2D>("Tile", {-2, -3, 0});
    GameObject* label = GameObject::Create("Label");

    // Press delivers the whole click at once, with no pointer input and no frame.
    EXPECT_TRUE(ColliderPointer::Press(*pet));
    EXPECT_EQ(EventLog::events(), (Events{"Pet.Down", "Pet.Up", "Pet.UpAsButton"}));
    EXPECT_FALSE(ColliderPointer::Press(*label));
    EXPECT_TRUE(Log::Contains("press Label: it has no collider to press"));
    tile->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_FALSE(ColliderPointer::Press(*tile));
    tile->GetComponent<BoxCollider2D>()->SetEnabled(true);

    for (GameObject* o : {pet, tile}) {
        const auto p = ColliderPointer::ScreenPointOf(*o);
        ASSERT_TRUE(p) << o->name();
        // The point must lead back to the same object, which ties ScreenPointOf to the picking
        // used for real pointer input.
        EXPECT_EQ(o, ColliderPointer::ObjectAt(*p));
    }
    EXPECT_FALSE(ColliderPointer::ScreenPointOf(*label));
    EXPECT_TRUE(Log::Contains("screen point of Label: it has no collider"));
    // The camera stands at z = -10 looking along +z, so z = -20 is behind it.
    pet->transform().SetPosition({0, 0, -20});
    EXPECT_FALSE(ColliderPointer::ScreenPointOf(*pet));
    EXPECT_TRUE(Log::Contains("screen point of Pet: it is behind the main camera"));
    camera_->gameObject().SetActive(false);
    EXPECT_FALSE(ColliderPointer::ScreenPointOf(*tile));
    EXPECT_TRUE(Log::Contains("screen point of Tile: there is no main camera"));
}

} // namespace
