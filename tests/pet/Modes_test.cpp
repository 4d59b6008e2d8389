// Room-arrangement and wardrobe modes: entering and leaving by the room shown, the slots
// back on their selections, the show after a purchase, the bedroom's wardrobe, the icons'
// delays, focus, and the eyes' cycle.
#include <gtest/gtest.h>

#include "base/DatabaseManager.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureLibrary.h"
#include "pet/ArrangementManager.h"
#include "pet/InstantiateItems.h"
#include "pet/WardrobeMenager.h"
#include "pet/WardrobeNames.h"
#include "PetHouse.h"

using engine::PlayerPrefs;
using engine::Vector3;

namespace {

class Modes : public testkit::PetHouse {
protected:
    void OpenAt(int level) {
        PlayerPrefs::SetInt(PrefKeys::kLevel, level);
        Open();
        arrangement = Managers::Arrangement;
        wardrobe = Managers::Wardrobe;
    }
    bool Played(const std::string& state) const {
        const auto& played = pet->playedStates();
        return std::find(played.begin(), played.end(), state) != played.end();
    }
    ArrangementManager* arrangement = nullptr;
    WardrobeMenager* wardrobe = nullptr;
};

// Leaving arrangement mode puts the pet at the shown room's spot (the kitchen's by level)
// and brings back what that room shows.
TEST_F(Modes, LeavingArrangementPlacesThePetByTheRoomShown) {
    struct Case {
        const char* name;
        bool kitchen;
        int level;
        Vector3 RoomManager::*spot;
        bool wardrobeButton;
    };
    for (const Case c : {Case{"living room", false, 1, &RoomManager::CharacterLivingRoomPostion, true},
                         Case{"kitchen at level 5", true, 5, &RoomManager::CharacterKitchenPostionMala, false},
                         Case{"kitchen at level 6", true, 6, &RoomManager::CharacterKitchenPostion, false}}) {
        SCOPED_TRACE(c.name);
        OpenAt(c.level);
        if (c.kitchen)
            room->goToKitchen();
        else
            room->goToLivingRoom();
        Frame();
        arrangement->ArrangementMode(true);
        EXPECT_TRUE(arrangement->isActiveArrangment);
        EXPECT_FALSE(Shown(arrangement->playerUI));
        EXPECT_TRUE(Shown(room->currentArrangementCanvas));
        EXPECT_EQ(PetAt(), room->PausePosition);
        Frame();
        EXPECT_EQ(State(), "Arrangment");
        arrangement->ArrangementMode(false);
        EXPECT_FALSE(arrangement->isActiveArrangment);
        EXPECT_TRUE(Shown(arrangement->playerUI));
        EXPECT_FALSE(Shown(room->currentArrangementCanvas));
        EXPECT_EQ(PetAt(), room->*c.spot);
        EXPECT_EQ(Shown(arrangement->EnterWardrobeMode), c.wardrobeButton);
        TearDown();
        SetUp();
    }
}

// In the bedroom the pet goes back to its sleep state, awake or asleep.
TEST_F(Modes, LeavingArrangementInTheBedroomPlaysTheSleepState) {
    for (const auto& [awake, state] : {std::pair{false, "SpavaSoba"}, std::pair{true, "SpavacaIdleBudan"}}) {
        OpenAt(1);
        room->goToBedRoom();
        Frame();
        player->isAwake = awake;
        arrangement->ArrangementMode(true);
        arrangement->ArrangementMode(false);
        EXPECT_EQ(PetAt(), room->CharacterBedRoomPostion);
        Frame();
        EXPECT_EQ(State(), state);
        TearDown();
        SetUp();
    }
}

// Browsing in either mode without selecting, then leaving, shows the selected items again
// and saves them.
TEST_F(Modes, LeavingPutsEverySlotBackOnItsSelection) {
    OpenAt(1);
    auto& hats = On<InstantiateItems>("hatsSlot");
    auto& stand = On<InstantiateItems>("HatStand");
    wardrobe->WardrobeMode(true);
    hats.CicleItems();
    hats.CicleItems();
    EXPECT_EQ(hats.shownItem()->name(), hats._items[2]->ID + "(Clone)");
    wardrobe->WardrobeMode(false);
    EXPECT_EQ(hats.shownItem()->name(), hats._items[0]->ID + "(Clone)");
    EXPECT_FALSE(Shown(wardrobe->ArrangementPanel));
    EXPECT_EQ(PlayerPrefs::GetInt("wardrobe.hats.1._selectedItem", -1), 0);

    arrangement->ArrangementMode(true);
    stand.CicleItems();
    stand.SelectItem();
    stand.CicleItems();
    arrangement->ArrangementMode(false);
    EXPECT_EQ(stand.shownItem()->name(), stand._items[1]->ID + "(Clone)");
    EXPECT_EQ(PlayerPrefs::GetInt("wardrobe.hats.2._selectedItem", -1), 1);
}

// A first start, before any room is entered, keeps the wardrobe's buttons hidden: their row
// lies over the main buttons.
TEST_F(Modes, AFirstStartKeepsTheWardrobesButtonsHidden) {
    Open(false);
    EXPECT_FALSE(Shown(Managers::Wardrobe->WardrobeCanvas));
}

// After a purchase, leaving wardrobe mode shows the new clothes once.
TEST_F(Modes, LeavingTheWardrobeAfterAPurchasePlaysTheShowOnce) {
    OpenAt(1);
    wardrobe->WardrobeMode(true);
    EXPECT_TRUE(Shown(wardrobe->WardrobeCanvas));
    EXPECT_FALSE(Shown(wardrobe->PlayerUI));
    arrangement->Buyed = 1;
    pet->ClearPlayedStates();
    wardrobe->WardrobeMode(false);
    Frame();
    EXPECT_TRUE(Played(WardrobeNames::kOdecaProm));
    EXPECT_EQ(arrangement->Buyed, 0);
    EXPECT_TRUE(Shown(wardrobe->PlayerUI));
    pet->ClearPlayedStates();
    wardrobe->WardrobeMode(false);
    Frame();
    EXPECT_FALSE(Played(WardrobeNames::kOdecaProm));
}

// Wardrobe mode entered while the bedroom is shown sets the flag and shows nothing.
TEST_F(Modes, TheBedroomsWardrobeShowsNothing) {
    OpenAt(1);
    room->goToBedRoom();
    wardrobe->WardrobeMode(true);
    EXPECT_TRUE(wardrobe->isActiveWarderobe);
    EXPECT_FALSE(Shown(wardrobe->WardrobeCanvas));
}

// The icons: arrangement a frame after its icon, wardrobe a second after its; a focus regain
// during a mode keeps its buttons away.
TEST_F(Modes, TheIconsEnterTheirModesAfterTheirDelays) {
    OpenAt(1);
    arrangement->EnterArangment();
    EXPECT_FALSE(arrangement->isActiveArrangment);
    Frame();
    EXPECT_TRUE(arrangement->isActiveArrangment);
    arrangement->ArrangementMode(false);

    wardrobe->StartCoroutine(WardrobeNames::kWaith1, 0.f);
    Seconds(0.9);
    EXPECT_FALSE(wardrobe->isActiveWarderobe);
    Seconds(0.2);
    EXPECT_TRUE(wardrobe->isActiveWarderobe);
    wardrobe->MiniGames->SetActive(true);
    wardrobe->OnApplicationFocus(true);
    EXPECT_FALSE(Shown(wardrobe->MiniGames));
    EXPECT_FALSE(Shown(wardrobe->EnterWardrobeMode));
}

// The eyes' cycle starts at the first eyes and wraps after the last; the left eye's material
// takes the picture named right, the right one's the left; a missing picture leaves none.
TEST_F(Modes, TheEyesCycleFromTheFirstAndWrap) {
    OpenAt(1);
    const ItemList& eyes = wardrobe->_eyesList;
    ASSERT_GE(eyes.size(), 2u);
    auto right = std::make_shared<engine::Texture2D>(1, 1);
    auto left = std::make_shared<engine::Texture2D>(1, 1);
    engine::TextureLibrary::Register("Textures/wardrobe/eyes/" + eyes[0]->ID + "/right", right);
    engine::TextureLibrary::Register("Textures/wardrobe/eyes/" + eyes[0]->ID + "/left", left);
    wardrobe->CicleEyes();
    EXPECT_EQ(wardrobe->_eyesCNT, 0);
    EXPECT_EQ(wardrobe->leftEye->mainTexture, right);
    EXPECT_EQ(wardrobe->rightEye->mainTexture, left);
    wardrobe->WardrobeMode(true);
    for (std::size_t i = 1; i < eyes.size(); ++i) wardrobe->CicleEyes();
    EXPECT_EQ(wardrobe->_eyesCNT, static_cast<int>(eyes.size()) - 1);
    EXPECT_EQ(wardrobe->leftEye->mainTexture, nullptr);  // no picture of these eyes
    wardrobe->CicleEyes();
    EXPECT_EQ(wardrobe->_eyesCNT, 0);
}

} // namespace
