// The level-up panel: its item tiles, its buttons and its intro.
#include "LevelHouseFixture.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace leveltest {
namespace {

using Panel = House;

// The catalogue's first level-up brings six items of different kinds, the last of a kind that has
// no picture.
TEST_F(Panel, OneTilePerSecondWithThePictureOfItsKind) {
    OpenHouse();
    level->addXp(10.f);
    Seconds(0.05);
    EXPECT_EQ(Tiles(), 0u);
    Seconds(0.1);
    EXPECT_EQ(Tiles(), 1u);
    // Each round starts about 0.15 s after a tile was due. Another 0.9 s must bring none and the
    // last 0.1 s must bring one, which pins the gap to a second within a tenth.
    for (std::size_t n = 2; n <= 6; ++n) {
        Seconds(0.9);
        EXPECT_EQ(Tiles(), n - 1) << "before the next second";
        Seconds(0.1);
        EXPECT_EQ(Tiles(), n);
    }
    // Three more seconds without a seventh tile show that the row stops at the end of the item
    // list.
    Seconds(3.0);
    ASSERT_EQ(Tiles(), 6u);

    std::vector<std::string> titles, pictures;
    for (const auto& tile : level->ItemsGroupe->children()) {
        EXPECT_TRUE(tile->activeInHierarchy());
        titles.push_back(tile->FindChild("Text")->GetComponent<engine::Text>()->text);
        pictures.push_back(tile->FindChild("Image")->GetComponent<engine::Image>()->spriteName);
    }
    // A tile whose kind has no picture keeps the one it was copied with, so the sixth is compared
    // with the template's own.
    const std::string templatePicture = level->UIItem->FindChild("Image")->GetComponent<engine::Image>()->spriteName;
    EXPECT_THAT(titles, ElementsAre("Cap", "Round", "Grey", "Blue", "Tuxedo", "Panda"));
    EXPECT_THAT(pictures, ElementsAreArray({level->Kape, level->Glasses, level->fur, level->eyes, level->clothes,
                                            templatePicture}));
    EXPECT_EQ(Log::Count("Missing image for: maska"), 1u);
    // Each tile is also entered in the list that closing clears.
    EXPECT_EQ(level->_destroyOnExit.size(), 6u);
}

TEST_F(Panel, APanelClosedEarlyGetsNoLateTilesAndTheNextStartsEmpty) {
    OpenHouse();
    level->addXp(10.f);
    Seconds(1.5);
    // The first tile comes at about 0.1 s and the second a second later, so four of the six are
    // still to come when the panel closes.
    ASSERT_EQ(Tiles(), 2u);
    ClosePanel();
    Frame();
    EXPECT_EQ(Tiles(), 0u);
    // Longer than the four missing tiles would need, so any that still came would be counted.
    Seconds(6.0);
    EXPECT_EQ(Tiles(), 0u);

    // The experience is back at 0 after the first level-up, so the 20 points in one go reach level
    // 3.
    level->addXp(20.f);
    Seconds(0.5);
    EXPECT_EQ(Tiles(), 1u);  // R2's one item
    // One entry, not three: the two tiles of the closed panel have left the list.
    EXPECT_EQ(level->_destroyOnExit.size(), 1u);
}

// Closed before the panel has opened: the heads-up display shows the level just saved, and
// the opening runs on as it would.
TEST_F(Panel, AnEarlyCloseShowsTheSavedLevel) {
    OpenHouse();
    const std::string levelText = level->levelText->text;
    ASSERT_EQ(levelText, "1");
    level->addXp(10.f);
    // Earlier than both the first tile and the 0.2 s opening.
    Seconds(0.05);
    ClosePanel();
    EXPECT_EQ(PrefLevel(), 2);
    EXPECT_EQ(level->levelText->text, "2");
    // 0.35 s in all, past the moment of opening: the panel's own level text is still filled in,
    // but no tile follows.
    Seconds(0.3);
    EXPECT_EQ(level->levelText->text, "2");
    EXPECT_EQ(level->levelUpLevel->text, "2");
    EXPECT_EQ(Tiles(), 0u) << "no tiles for a closed level-up";
}

TEST_F(Panel, TheIntroStartsWhenThePanelOpens) {
    for (bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "after the tutorial" : "during the tutorial");
        PlayerPrefs::DeleteAll();
        if (tutorialDone) PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        Restart();
        ASSERT_NE(level->PreLevel, nullptr);
        level->addXp(10.f);
        Seconds(0.3);
        // Opening the panel sets this animator parameter, and the state checked next follows from
        // it, with or without the tutorial.
        EXPECT_EQ(level->PreLevel->GetInteger("animkreni"), 1);
        EXPECT_EQ(level->PreLevel->GetCurrentStateName(), "start");
    }
}

TEST_F(Panel, TheCloseButtonHidesThePanelAndEndsTheLevelUp) {
    OpenHouse();
    level->addXp(10.f);
    Seconds(0.3);
    GameObject* close = level->levelUpCanvas->FindChild("ButtonClose");
    ASSERT_NE(close, nullptr);
    // Goes through the button itself and not the level manager's exit methods, so a lost hook-up
    // between the two fails here.
    EXPECT_TRUE(close->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(level->levelUpCanvas->activeSelf());
    EXPECT_FALSE(level->PoceoLevel);
    EXPECT_TRUE(hud->activeSelf());
}

TEST_F(Panel, TheBuilderPutsTheHeadsUpPartsOnTheHeadsUpDisplay) {
    OpenHouse();
    for (const char* name : {"XpSlider", "XpText", "LevelText"}) EXPECT_NE(hud->FindChild(name), nullptr) << name;
    EXPECT_EQ(level->Hud, hud);
    EXPECT_EQ(level->xpSlid->gameObject().parent(), hud);
    EXPECT_FALSE(level->levelUpCanvas->activeSelf());
    EXPECT_FALSE(level->ButtonWatchWideo->activeSelf());
    // Asked through the hierarchy, since the template may be hidden by itself or by a parent; its
    // copies must be active.
    EXPECT_FALSE(level->UIItem->activeInHierarchy());
    // Tiles are filled by looking up these two children by name, so renaming either in the builder
    // breaks every tile.
    EXPECT_NE(level->UIItem->FindChild("Text")->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(level->UIItem->FindChild("Image")->GetComponent<engine::Image>(), nullptr);
}

} // namespace
} // namespace leveltest
