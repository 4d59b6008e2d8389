// The field and the gift box among the house's rooms: entering the field, the clouds a tap
// shows, the picker's way to the sack shelf, the crop-ready panel by room, and the pet's
// greeting of the gift box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/ui/UiPress.h"
#include "field/Gift.h"
#include "field/OdeUNjivu.h"
#include "kitchen/FoodShelfManager.h"
#include "pet/PlayerManager.h"
#include "rooms/RoomManager.h"
#include "tests/field/FieldFixture.h"

namespace {

using namespace fieldtest;

// Plays the field inside the running house and checks which objects, panels and animations result.
// Input arrives as a player's would: collider presses for plots and bench slots, interface presses
// for the picker, and room changes through RoomManager. The tests step frames or seconds before
// they look, since panels and greetings follow with a delay. SetUp waits until the saved room is
// back, because a restore arriving later would undo a test's own room change.
class FieldInHouse : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Seconds(0.2);  // the saved room (the living room) is restored
    }
    RoomManager& room() { return *Managers::Room; }
    static bool Shown(const std::string& name) { return Object(name)->activeInHierarchy(); }
    // Counts over the whole play log, so callers compare running totals and not just the latest
    // animation.
    static int Played(const std::string& state) {
        const auto& played = Managers::Player->anim->playedStates();
        return static_cast<int>(std::count(played.begin(), played.end(), state));
    }
};

TEST_F(FieldInHouse, TheFieldEntryShowsTheBenchAndATapShowsTheRightCloud) {
    sacks().AddItem(kCarrot);
    Object("OdeUNjivu")->GetComponent<OdeUNjivu>()->OnPointerDown({});
    Frame();
    EXPECT_TRUE(Shown("NjivaObject"));
    EXPECT_FALSE(Shown("LivingRoom"));
    // The sack was added before the entry, so seeing it here shows that entering the field fills
    // the bench.
    EXPECT_EQ(SpritePicture::Name(Object("InventoryNjiva1")), kCarrot);
    FoodShelfManager& shelf = *Managers::FoodShelf;
    // Plot 1 is empty and asks for seed; plot 2, at 0, is ripe and asks for the sickle, which also
    // takes the first cloud away.
    ASSERT_TRUE(engine::ColliderPointer::Press(*Plot(1)));
    EXPECT_TRUE(shelf.OblakSemena->activeSelf());
    EXPECT_FALSE(shelf.OblakSrp->activeSelf());
    Grow(2, kCarrot, 0);
    ASSERT_TRUE(engine::ColliderPointer::Press(*Plot(2)));
    EXPECT_FALSE(shelf.OblakSemena->activeSelf());
    EXPECT_TRUE(shelf.OblakSrp->activeSelf());
    // Behind the pause panel the field takes no touches.
    room().QuitPanel->SetActive(true);
    // The earlier tap left this cloud on, so it is hidden by hand; otherwise a blocked tap would
    // look the same as an accepted one.
    shelf.OblakSrp->SetActive(false);
    ASSERT_TRUE(engine::ColliderPointer::Press(*Plot(2)));
    EXPECT_FALSE(shelf.OblakSrp->activeSelf());
}

TEST_F(FieldInHouse, AGreyProduceOpensTheSackShelfOnlyWhileThePickerRests) {
    room().GoToNJiva();
    Frame();
    engine::Animator& picker = *Object("KompletnaHrana")->GetComponent<engine::Animator>();
    picker.Play("HranaDoleAnim");
    Frame();
    // Pressed while the picker is still in its HranaDoleAnim state, so the press is ignored; the
    // same press a second later gets through.
    engine::UiPress(*Object(std::string("gotovahrana-") + kCarrot));
    EXPECT_FALSE(Shown("Supermarket"));
    Seconds(1);
    engine::UiPress(*Object(std::string("gotovahrana-") + kCarrot));
    Frame();
    EXPECT_TRUE(Shown("Supermarket"));
    EXPECT_TRUE(Shown("Fruits"));
    EXPECT_FALSE(Object("Vegetables")->activeSelf());
}

TEST_F(FieldInHouse, TheCropReadyPanelShowsInTheLivingRoomAndKitchenOnly) {
    engine::GameObject* panel = room().PanelGotovaHrana;
    Seconds(1.1);
    EXPECT_FALSE(panel->activeSelf());
    // The plot loses one a second: about 2 at the first look, 1 in the bedroom and 0 in the
    // kitchen. The crop is thus near enough to ripe in the bedroom too, and it is the room that
    // hides the panel there.
    Grow(1, kCarrot, 3);
    Seconds(1.1);
    EXPECT_TRUE(panel->activeSelf());  // 2 s left
    room().goToBedRoom();
    Seconds(1.1);
    EXPECT_FALSE(panel->activeSelf());
    room().goToKitchen();
    Seconds(1.1);
    EXPECT_TRUE(panel->activeSelf());  // ripe plots count too
}

TEST_F(FieldInHouse, ThePetGreetsTheGiftBoxWithItsTwoAnimationsInTurn) {
    engine::GameObject* box = Object("living-gift");
    Gift& gift = *box->GetComponent<Gift>();
    const char* expected[] = {"GiftAnim", "GiftAnim1", "GiftAnim"};
    for (int turn = 0; turn < 3; ++turn) {
        box->SetActive(true);
        Seconds(0.6);
        // GiftAnim is due on turns 0 and 2, so its total is 1 and then 2, while GiftAnim1 reaches
        // 1 on turn 1.
        EXPECT_EQ(Played(expected[turn]), turn == 1 ? 1 : (turn == 0 ? 1 : 2)) << turn;
        box->SetActive(false);
        box->SetActive(true);
        Seconds(0.6);  // no video asked for since: no greeting
        EXPECT_EQ(Played("GiftAnim") + Played("GiftAnim1"), turn + 1);
        // Asking for the video makes the next showing greet again, with the other animation;
        // hiding and showing the box does not.
        gift.ShowVideo1();
        box->SetActive(false);
    }
}

TEST_F(FieldInHouse, AGiftBoxOverThePromotionPanelOnlyMutes) {
    engine::GameObject* box = Object("living-gift");
    box->SetActive(true);
    room().InterStitial->SetActive(true);
    box->SendMessage("Otvori", std::string("poklon"));
    EXPECT_FLOAT_EQ(MasterVolume(), -80.f);
    EXPECT_FALSE(Object("living-gift-popup")->activeSelf());
    // With the promotion panel gone, the same message opens the popup and sets OpenPause, and
    // NoPress undoes both and brings the volume back.
    room().InterStitial->SetActive(false);
    box->SendMessage("Otvori", std::string("poklon"));
    EXPECT_TRUE(Object("living-gift-popup")->activeSelf());
    EXPECT_TRUE(room().OpenPause);
    box->SendMessage("NoPress");
    EXPECT_FALSE(Object("living-gift-popup")->activeSelf());
    EXPECT_FALSE(room().OpenPause);
    EXPECT_FLOAT_EQ(MasterVolume(), -3.6f);
}

} // namespace

namespace {

TEST_F(FieldInHouse, AnEmptyBenchSlotOpensTheSupermarket) {
    engine::PlayerPrefs::SetInt("firstLaunch", 1);
    room().GoToNJiva();
    Frame();
    // The press below has to meet a bare slot, so the test stops here if the bench holds a sack.
    ASSERT_FALSE(SpritePicture::Has(Object("InventoryNjiva1")));
    ASSERT_TRUE(engine::ColliderPointer::Press(*Object("InventoryNjiva1")));
    EXPECT_TRUE(engine::Log::Contains("OVDE"));
    EXPECT_TRUE(Shown("Supermarket"));
    EXPECT_FALSE(Shown("NjivaObject"));
}

} // namespace
