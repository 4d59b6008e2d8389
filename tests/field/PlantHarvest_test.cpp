// Planting a bench sack on a plot, harvesting with the sickle, taking the produce in the
// picker, and the hint arrows: driven by pointer drags through the field's camera.
#include <gtest/gtest.h>

#include <string>

#include "core/CameraManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/input/Input.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPress.h"
#include "field/BuyNjivaFood.h"
#include "kitchen/InventoryManager.h"
#include "tests/field/FieldFixture.h"

namespace {

using namespace fieldtest;
using engine::GameObject;

// Drives planting, harvesting and taking by real pointer drags and presses, then compares the
// plots, the bench, the picker and the prefs. A sack goes from the bench to a plot, the ripe crop
// goes by the sickle to the harvest list, and a press in the picker moves it to the kitchen's
// inventory. EnterField puts the camera and objects in place first, because drags are aimed at
// screen points. Each move is also looked up in the prefs, since nothing may be lost if the
// process dies between two steps.
class Field : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        EnterField();
    }
    void EnterField() {
        Managers::CameraRooms->CamtoNjiva();
        // As the room entry does: the living room's pan would pull the camera back.
        Object("LivingRoom")->SetActive(false);
        Object("NjivaObject")->SetActive(true);
        // The bench is emptied and rebuilt from the stored sacks, so a test that adds a sack calls
        // EnterField again to see it there.
        sacks().HideFoodContainersNJiva();
        sacks().DeleteItems();
        sacks().InstantiateItemNjiva();
        Frame();
    }
    // Pointer down on `from`, moved to `to` in steps; released there unless `hold`.
    void Drag(const std::string& from, const std::string& to, bool hold = false) {
        // Both points are taken before the press because the dragged object leaves its place. The
        // assertion below ends only this helper, not the calling test.
        const auto a = engine::ColliderPointer::ScreenPointOf(*Object(from));
        const auto b = engine::ColliderPointer::ScreenPointOf(*Object(to));
        ASSERT_TRUE(a && b);
        engine::Input::PushPointerDown(*a);
        Frame();
        // Step i stands at i/10 of the way, so 3 is 30 % along and 10 is exactly the target. Each
        // move gets its own frame, which lets the game follow the drag instead of seeing one jump.
        for (int i = 1; i <= 10; ++i) {
            engine::Input::PushPointerMove(*a + (*b - *a) * (static_cast<float>(i) / 10));
            Frame();
        }
        Frames(2);
        // The pointer stays down, so the test has to call Release itself before it starts another
        // drag.
        if (hold) return;
        Release(*b);
    }
    void Release(engine::Vector2 at) {
        engine::Input::PushPointerUp(at);
        Frame();
    }
    // Lifts the pointer at the sickle and not over the plot; this fits a held sack that has
    // already been planted.
    void Release() { Release(*engine::ColliderPointer::ScreenPointOf(*Object("Srp"))); }
    static engine::Image& Produce(const std::string& id) { return *Object("gotovahrana-" + id)->GetComponent<engine::Image>(); }
    void Take(const std::string& id) {
        engine::UiPress(*Object("gotovahrana-" + id));
        Seconds(1);
    }
    static bool HasPicture(const std::string& object) { return SpritePicture::Has(Object(object)); }
};

TEST_F(Field, ASackDraggedOntoPlot3PlantsItsIndex2AndWritesAllAtOnce) {
    sacks().AddItem(kCarrot);
    sacks().AddItem(kApple);
    EnterField();
    ASSERT_EQ(SpritePicture::Name(Object("InventoryNjiva1")), kCarrot);
    Drag("InventoryNjiva1", "3", true);
    // Before the release: a kill now would lose neither the crop nor the sack.
    EXPECT_EQ(SpritePicture::Name(Crop(3)), kCarrot);
    // Plot 3 has index 2, which gives the keys Vreme2 and 2Ime. A fresh crop starts at 121, one
    // below the 122 that marks an empty plot.
    EXPECT_EQ(timer().NjivaFood[2], 121);
    EXPECT_EQ(IntPref("Vreme2"), 121);
    EXPECT_EQ(Pref("2Ime"), kCarrot);
    EXPECT_EQ(Pref("_items1"), std::string(kApple) + "*0*");
    Release();
    // After the release the bench closes the gap: the apple moves from slot 2 to slot 1.
    EXPECT_EQ(SpritePicture::Name(Object("InventoryNjiva1")), kApple);
    EXPECT_FALSE(HasPicture("InventoryNjiva2"));
    EXPECT_EQ(sacks().items().Keys(), (std::vector<std::string>{kApple}));
    // The sack is not given back at the supermarket either.
    sacks().HideFoodContainersSuperMarket();
    sacks().DeleteItems();
    sacks().InstantiateItem();
    EXPECT_EQ(Pref("_items1"), std::string(kApple) + "*0*");
}

TEST_F(Field, ASackWithoutItsYoungCropPlantsNothingAndGoesBack) {
    const std::string odd = "dzak-vegetables-9-Bezslike";
    // The sack gets a bench picture, borrowed from the carrot's texture, but none under Njiva/0/,
    // so it can be dragged and yet has nothing to show on the plot.
    auto shelf = engine::Sprite::Create(engine::SpriteLibrary::Load(InventoryManagerDzak::PicturePath(kCarrot))->texture());
    shelf->SetName(odd);
    engine::SpriteLibrary::Register(InventoryManagerDzak::PicturePath(odd), shelf);
    sacks().AddItem(odd);
    EnterField();
    // Remembered before the drag, to check that the refused sack returns to exactly this place.
    const engine::Vector3 bench = Object("InventoryNjiva1")->transform().position();
    Drag("InventoryNjiva1", "1");
    EXPECT_FALSE(SpritePicture::Has(Crop(1)));
    EXPECT_EQ(timer().NjivaFood[0], 122);
    EXPECT_TRUE(engine::Log::Contains("crop picture missing, nothing planted: Njiva/0/" + odd));
    EXPECT_EQ(SpritePicture::Name(Object("InventoryNjiva1")), odd);
    EXPECT_EQ(Object("InventoryNjiva1")->transform().position(), bench);
    EXPECT_EQ(Pref("_items1"), odd + "*0*");
}

TEST_F(Field, TheSickleHarvestsOnlyARipePlotAndKeepsEveryHarvest) {
    // One second short of ripe: the sickle has to leave both timer and picture alone.
    Grow(1, kCarrot, 1);
    Drag("Srp", "1");
    EXPECT_EQ(timer().NjivaFood[0], 1);
    EXPECT_TRUE(SpritePicture::Has(Crop(1)));

    Grow(1, kCarrot, 0);
    Grow(2, kCarrot, 0);
    Drag("Srp", "1");
    // Harvesting empties the plot in memory and in the prefs together: timer 122, no name, and the
    // carrot noted in the harvest list.
    EXPECT_EQ(timer().NjivaFood[0], 122);
    EXPECT_FALSE(SpritePicture::Has(Crop(1)));
    EXPECT_EQ(IntPref("Vreme0"), 122);
    EXPECT_EQ(Pref("0Ime"), "");
    EXPECT_EQ(Pref("Okosena0"), kCarrot);
    EXPECT_EQ(Produce(kCarrot).color, engine::Color::white());
    EXPECT_EQ(Plot(1)->children().size(), 2u);  // the crop and the harvested produce

    timer().ImenaNJiva[0] = "";
    Grow(1, "", 122);
    SpritePicture::Set(Crop(2), engine::SpriteLibrary::Load("Njiva/2/" + std::string(kCarrot)));
    Drag("Srp", "2");
    EXPECT_EQ(Pref("Okosena1"), kCarrot);

    // Two of one kind: two units, and the picker greys only with the second.
    Take(kCarrot);
    // The first take pays one unit and leaves the image white because a second carrot is still in
    // the list.
    EXPECT_EQ(Managers::Inventory->items().Count(kCarrot), 1);
    EXPECT_EQ(Produce(kCarrot).color, engine::Color::white());
    Take(kCarrot);
    EXPECT_EQ(Managers::Inventory->items().Count(kCarrot), 2);
    EXPECT_EQ(Produce(kCarrot).color, BuyNjivaFood::kTaken);
    Take(kCarrot);  // a grey image pays nothing
    EXPECT_EQ(Managers::Inventory->items().Count(kCarrot), 2);
}

TEST_F(Field, AFullHarvestListLeavesThePlotRipe) {
    // With all slots taken there is nowhere to note the carrot, so the plot must keep its timer
    // and picture or the crop would be lost.
    for (std::string& slot : timer().okosenaNjiva) slot = kApple;
    Grow(1, kCarrot, 0);
    Drag("Srp", "1");
    EXPECT_EQ(timer().NjivaFood[0], 0);
    EXPECT_TRUE(SpritePicture::Has(Crop(1)));
    EXPECT_TRUE(engine::Log::Contains("harvest list full, the plot stays ripe: 1"));
}

TEST_F(Field, ATakeSurvivesAKilledProcessAndIsNotOfferedAgain) {
    Grow(1, kCarrot, 0);
    Drag("Srp", "1");
    Take(kCarrot);
    // The kitchen's gain and the emptied list slot are both in the prefs right after the take.
    // With just one of them written, a restart would lose the carrot or offer it twice.
    EXPECT_EQ(Pref("_items"), std::string(kCarrot) + "*1*");
    EXPECT_EQ(Pref("Okosena0"), "");
    OpenHouse();  // killed and started again: nothing else was saved
    Frame();
    EXPECT_EQ(Managers::Inventory->items().Count(kCarrot), 1);
    EXPECT_EQ(timer().okosenaNjiva[0], "");
    EXPECT_NE(Produce(kCarrot).color, engine::Color::white());
}

TEST_F(Field, TheArrowsPointAtTheFirstEmptyPlotOfTheFirstRow) {
    struct Case {
        int planted;  // plots 1 .. planted hold a crop
        int arrow;    // 0: none
        const char* finger;
    };
    engine::Animator& finger = *Object("Prst")->GetComponent<engine::Animator>();
    for (const Case& c : {Case{0, 1, "swipeFood"}, Case{1, 2, "swipeFood2"}, Case{2, 3, "swipeFood3"}, Case{3, 4, "swipeFood4"},
                          Case{4, 0, "swipeFoodIdle"}}) {
        // Pictures alone are set here, not names or timers, and null clears what an earlier case
        // left. With 2 planted, plots 1 and 2 show a crop and arrow 3 is due.
        for (int p = 1; p <= 4; ++p)
            SpritePicture::Set(Crop(p), p <= c.planted ? engine::SpriteLibrary::Load("Njiva/0/" + std::string(kCarrot)) : nullptr);
        GameObject::SendMessageTo("PrviRed", "pozStrelice");
        Seconds(0.2);
        // All four arrows are checked, so one left on from the previous case would be noticed.
        for (int a = 1; a <= 4; ++a) EXPECT_EQ(Object("Strelica" + std::to_string(a))->activeSelf(), a == c.arrow) << c.planted;
        EXPECT_EQ(finger.GetCurrentStateName(), c.finger);
    }
}

TEST_F(Field, ATapShowsWhatThePlotNeeds) {
    Grow(1, kCarrot, 50);
    Grow(2, kCarrot, 0);
    ASSERT_TRUE(engine::ColliderPointer::Press(*Plot(1)));
    EXPECT_TRUE(timer().PaneliNjiva[0]->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("Dva"));
    // Tapping the ripe plot closes the growing plot's panel and opens none of its own.
    ASSERT_TRUE(engine::ColliderPointer::Press(*Plot(2)));
    EXPECT_FALSE(timer().PaneliNjiva[0]->activeSelf());
    EXPECT_FALSE(timer().PaneliNjiva[1]->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("Srp"));
}

} // namespace
