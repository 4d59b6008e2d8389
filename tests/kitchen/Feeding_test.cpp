// Feeding: a plate food dragged to the pet's mouth and let go.
#include <gtest/gtest.h>

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kitchen/DragFood.h"
#include "kitchen/EatFood.h"
#include "kitchen/InventoryManager.h"
#include "pet/EatManager.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"
#include "support/HouseFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Feeds the pet by pressing a plate, carrying it to the mouth and releasing it, then checks the
// meters, the plate, the animation and the experience. Kitchen builds a fresh house with one food
// on the first plate, and DropAt performs the gesture by calling the drag handlers directly. The
// last test goes through pointer input and the camera instead. A food that is refused stays on its
// plate, which glides back to where it started.
constexpr const char* kCake = "food-desserts-1-Cake";  // restores 25

class Feeding : public testkit::HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        // The pet is awake from the start, so that sleep plays no part in how it takes food.
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    }
    void TearDown() override {
        // Static values survive the house, so they are put back for the next test.
        EatFood::daljepojeo = 0;
        DragFood::KliknutMis = false;
        HouseTest::TearDown();
    }
    // The house with `food` on the first plate, in the kitchen.
    void Kitchen(const std::string& food) {
        OpenHouse();  // the house before saves its plates as it goes
        // The plates are hidden and the inventory emptied before the food is added, so the first
        // plate can show only this food, or none when the name is empty.
        Managers::Inventory->HideFoodContainers();
        Managers::Inventory->items().Clear();
        if (!food.empty()) Managers::Inventory->AddItem(food);
        Seconds(0.5);
        Managers::Room->goToKitchen();
        Frame();
    }
    GameObject* Plate() { return Managers::Inventory->foodContainers[0].container; }
    DragFood& Drag() { return *Plate()->GetComponent<DragFood>(); }
    bool PlateShows() { return Managers::Inventory->PlateShows(0); }
    PlayerManager& Pet() { return *Managers::Player; }
    // Pressed, carried to `at` and let go; then the release wait and the glide back.
    void DropAt(GameObject* at) {
        Drag().OnMouseDown();
        // A frame runs while the food is held, because the mouth shows only after the press.
        Frame();
        // The plate is placed straight on the target, so these tests depend on neither the camera
        // nor the pointer path.
        Plate()->transform().SetPosition(at->transform().position());
        Drag().OnMouseUp();
        Seconds(0.1);
    }
    void DropAtMouth() { DropAt(Pet().eatCollider); }
    std::vector<std::string> Played() { return Pet().anim->playedStates(); }
    // Looks through the whole list of played states, since another state may have followed the
    // wanted one.
    bool Played(const std::string& state) {
        const auto p = Played();
        return std::find(p.begin(), p.end(), state) != p.end();
    }
};

TEST_F(Feeding, ACakeBelowNinetyFiveIsEatenAndAtNinetyFiveRefused) {
    Kitchen(kCake);
    ASSERT_TRUE(PlateShows());
    // Just under the limit of 95, so together with the 95 below it fixes which side of the limit
    // still eats.
    Pet().eat->value = 94.5f;
    const float xp = PlayerPrefs::GetFloat(PrefKeys::kXp);
    DropAtMouth();
    EXPECT_FALSE(PlateShows()) << "the plate's unit is eaten";
    EXPECT_TRUE(engine::Log::Contains("25Procenat"));
    EXPECT_EQ(Pet().anim->GetInteger("jedelepo"), 1) << "a dessert it likes";
    EXPECT_EQ(Pet().eat->incValue, 25.f) << "a rise by the cake's restore value";
    // The meter climbs over time, unlike with potions, so the full value is checked only after a
    // wait. 94.5 + 25 passes 100, and the check therefore asks for at least 100.
    Seconds(4);
    EXPECT_GE(Pet().eat->value, 100.f);
    EXPECT_GT(PlayerPrefs::GetFloat(PrefKeys::kXp), xp);
    EXPECT_EQ(Managers::Inventory->items().size(), 0u) << "the eaten food's entry goes at the refill";

    Kitchen(kCake);
    Pet().eat->value = 95.f;
    // Taken before the drag, as the place the plate must come back to.
    const engine::Vector3 start = Drag()._startPosition;
    DropAtMouth();
    EXPECT_TRUE(PlateShows());
    EXPECT_TRUE(Played("NeceDaJede"));
    Seconds(1.5);
    EXPECT_TRUE(engine::Vector3::Near(Plate()->transform().position(), start)) << "glided back";
}

TEST_F(Feeding, TheTutorialsMealIsFiftyAndMarksItEaten) {
    PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch);
    Kitchen("food-fruits-2-Apple");
    // From 0, the final reading shows the whole rise of the meal and nothing carried over.
    Pet().eat->value = 0;
    DropAtMouth();
    EXPECT_EQ(EatFood::daljepojeo, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kJeo), 1);
    // The rise is gradual; six seconds let it come to its end before the exact comparison.
    Seconds(6);
    EXPECT_FLOAT_EQ(Pet().eat->value, 51.f);
}

TEST_F(Feeding, PotionsSetTheirMetersOnlyWhenOneIsBelowTheTop) {
    struct Meters {
        float fullness, toilet, happiness;
    };
    struct Case {
        const char* potion;
        Meters before, after;
        bool drunk;
    };
    // A potion looks only at the meters it fills. The Hungry potion is refused at fullness 96
    // although happiness is at 50, and accepted at 80, where it fills fullness and leaves the
    // other two alone. One meter at 60 is enough for the Max potion. The Sleep potion changes none
    // of the three, even at 10.
    const Case cases[] = {
        {"food-potions-3-Max-Potion", {100, 100, 100}, {100, 100, 100}, false},
        {"food-potions-3-Max-Potion", {100, 100, 60}, {100, 100, 100}, true},
        {"food-potions-2-Hungry-Potion", {96, 50, 50}, {96, 50, 50}, false},
        {"food-potions-2-Hungry-Potion", {80, 50, 50}, {100, 50, 50}, true},
        {"food-potions-1-Energy-Potion", {50, 50, 99}, {50, 50, 100}, true},
        {"food-potions-4-Sleep-Potion", {10, 10, 10}, {10, 10, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.potion << " " << c.before.fullness << "/" << c.before.happiness);
        Kitchen(c.potion);
        Pet().eat->value = c.before.fullness;
        Pet().wc->value = c.before.toilet;
        Pet().play->value = c.before.happiness;
        // The meters are compared 0.1 seconds after the release, so a potion must set them at once
        // and not by a slow rise.
        DropAtMouth();
        EXPECT_EQ(PlateShows(), !c.drunk) << "a potion without effect glides back";
        EXPECT_EQ(Pet().eat->value, c.after.fullness);
        EXPECT_EQ(Pet().wc->value, c.after.toilet);
        EXPECT_EQ(Pet().play->value, c.after.happiness);
        // The preferences last through the loop, so experience given by one case would also show
        // in the cases after it.
        EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kXp), 0.f) << "potions earn no experience";
    }
}

TEST_F(Feeding, AFoodTheCatalogueLacksOrOneDroppedElsewhereGlidesBack) {
    for (const char* food : {"food-desserts-99-Nothing", kCake}) {
        SCOPED_TRACE(food);
        Kitchen(food);
        // Hungry enough that fullness cannot be the reason for a refusal.
        Pet().eat->value = 10;
        const bool known = std::string(food) == kCake;
        // Each pass fails for one reason only: the unknown food is dropped right on the mouth, and
        // the known cake is dropped away from it.
        DropAt(known ? Managers::Room->Kitchen : Pet().eatCollider);  // the cake far from the mouth
        EXPECT_TRUE(PlateShows());
        Seconds(2);
        EXPECT_TRUE(engine::Vector3::Near(Plate()->transform().position(), Drag()._startPosition));
        EXPECT_FALSE(Pet().eatCollider->activeSelf()) << "the mouth closes";
    }
}

TEST_F(Feeding, AnEmptyPlateOpensTheSupermarketUnlessAPanelIsUp) {
    Kitchen("");
    // Each blocker is tried alone. The last press, with both gone, shows that the earlier ones
    // were stopped by the panel and the pause and not by something else.
    Managers::Room->ShopPanel->SetActive(true);
    Drag().OnMouseDown();
    EXPECT_FALSE(Managers::Room->Supermarket->activeSelf());
    Managers::Room->ShopPanel->SetActive(false);
    Managers::Room->OpenPause = true;
    Drag().OnMouseDown();
    EXPECT_FALSE(Managers::Room->Supermarket->activeSelf());
    Managers::Room->OpenPause = false;
    Drag().OnMouseDown();
    EXPECT_TRUE(Managers::Room->Supermarket->activeSelf());
}

// The whole gesture by the pointer: pressed on the plate, dragged on the screen onto the
// mouth (which shows only once the food is held) and let go.
TEST_F(Feeding, AFoodDraggedOnTheScreenOntoTheMouthIsEaten) {
    Kitchen(kCake);
    Pet().eat->value = 50;
    const engine::Camera* camera = engine::Camera::main();
    // Pointer input is in screen coordinates, so both ends of the drag are projected through the
    // main camera.
    const engine::Vector3 from = camera->WorldToScreenPoint(Plate()->transform().position());
    const engine::Vector3 to = camera->WorldToScreenPoint(Pet().eatCollider->transform().position());
    engine::Input::PushPointerDown({from.x, from.y});
    Frame();
    EXPECT_TRUE(Pet().eatCollider->activeSelf());
    // Ten equal steps with a frame after each, so the plate follows the pointer as in a real drag;
    // at i = 5, f is 0.5 and the pointer is halfway.
    for (int i = 1; i <= 10; ++i) {
        const float f = static_cast<float>(i) / 10;
        engine::Input::PushPointerMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        Frame();
    }
    engine::Input::PushPointerUp({to.x, to.y});
    // Leaves time for the release to be handled before the plate is checked.
    Seconds(0.3);
    EXPECT_FALSE(PlateShows());
    EXPECT_TRUE(Played("Zvace"));
}

} // namespace
