// The saved room reopened at the house's start, by the stored value; the tutorial's branch;
// and the restore at a focus regain, which re-enters the room that is shown.
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/AnimatorController.h"
#include "support/RoomsFixture.h"

using engine::PlayerPrefs;

namespace {

using Object = engine::GameObject* RoomManager::*;

// Opens the house with a given stored room and checks which room object is shown, then sends focus
// changes and checks again. The table feeds one parameterised test, a row for each stored value;
// the plain tests take the cases that need other keys, flags or a sequence of steps. Keys and
// cover flags are written before the house opens, because the restore acts on them then. At a
// focus regain the room on screen decides, not the stored number.
struct RestoreCase {
    const char* name;
    std::optional<int> stored;  // none: the key is missing
    // A pointer to member lets the table name a room before any RoomManager exists; the test
    // applies it to the house it has opened.
    Object opens;
};

// Values without a room to reopen, such as 8 or 11, values out of range and a missing key fall
// back to the living room.
const RestoreCase kRestores[] = {
    {"Living0", 0, &RoomManager::livingRoom},        {"Kitchen1", 1, &RoomManager::Kitchen},
    {"WC2", 2, &RoomManager::WC},                    {"BedRoom3", 3, &RoomManager::BedRoom},
    {"Supermarket4", 4, &RoomManager::Supermarket},  {"Dressing5", 5, &RoomManager::Presvlacenje1},
    {"Settings6", 6, &RoomManager::SettingsSoba},    {"MiniGames7", 7, &RoomManager::MiniGamesSoba},
    {"Age8", 8, &RoomManager::livingRoom},           {"Muzika9", 9, &RoomManager::livingRoom},
    {"Field10", 10, &RoomManager::NjivaObject},      {"Mixer11", 11, &RoomManager::livingRoom},
    {"MopsTrci12", 12, &RoomManager::livingRoom},    {"Negative", -3, &RoomManager::livingRoom},
    {"Beyond", 42, &RoomManager::livingRoom},        {"Missing", std::nullopt, &RoomManager::livingRoom},
};

class SavedRoom : public testkit::RoomsTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(SavedRoom, TheHouseReopensInTheStoredRoom) {
    const RestoreCase& c = GetParam();
    if (c.stored) PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, *c.stored);
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    // 80 is well above 30, the highest value that starts a toilet visit, so the row for room 2
    // enters without one.
    PlayerPrefs::SetFloat(PrefKeys::kWcValue, 80.f);
    Open();
    Seconds(0.15);  // the settings room's own wait
    EXPECT_TRUE(Shown(room->*c.opens));
    // Each listed room but the expected one must be hidden. The settings row leaves the living
    // room unchecked, and the bedroom is not in the list, so it is checked only as a target.
    for (Object other : {&RoomManager::livingRoom, &RoomManager::Kitchen, &RoomManager::WC, &RoomManager::Supermarket,
                         &RoomManager::NjivaObject, &RoomManager::MiniGamesSoba, &RoomManager::Presvlacenje1})
        if (other != c.opens && !(c.opens == &RoomManager::SettingsSoba && other == &RoomManager::livingRoom)) {
            EXPECT_FALSE(Shown(room->*other));
        }
    EXPECT_EQ(pet->runtimeAnimatorController()->name(), "Character 2");
    EXPECT_FALSE(Shown(room->SkipButton));
}

// Googletest builds the test names from these, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EachStoredValue, SavedRoom, ::testing::ValuesIn(kRestores),
                         [](const auto& info) { return std::string(info.param.name); });

using Restore = testkit::RoomsTest;

TEST_F(Restore, ARoomStoredAsTextOpensTheLivingRoom) {
    // The text is not matched against room names: it counts as no stored room.
    PlayerPrefs::SetString(PrefKeys::kLastLoadedRoom, "kitchen");
    Open();
    EXPECT_TRUE(Shown(room->livingRoom));
    EXPECT_FALSE(Shown(room->Kitchen));
}

TEST_F(Restore, WhileTheTutorialRunsThePetGetsTheTutorialMachineAndSkipIsShown) {
    PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, 1);
    Open(false);
    EXPECT_EQ(pet->runtimeAnimatorController()->name(), "Tutorial");
    EXPECT_TRUE(Shown(room->SkipButton));
    EXPECT_TRUE(Shown(room->TutorijalMuzika));
}

TEST_F(Restore, TheFirstRestoreHidesTheCoversAndClearsTheirFlags) {
    LoadingFlags::ShowSplash = true;
    Loading1Flags::ShowLoading = true;
    PlayerPrefs::SetInt(PrefKeys::kChildMode, 1);
    PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    // Open would already run past the restore. OpenHouse and a single frame catch the moment when
    // the cover must still be up.
    OpenHouse();
    Frame();
    EXPECT_TRUE(Managers::Room->Splash->activeSelf()) << "a cover stays until the restore";
    Seconds(0.2);
    EXPECT_FALSE(Managers::Room->Splash->activeSelf());
    EXPECT_FALSE(Managers::Room->ShowLoading->activeSelf());
    EXPECT_FALSE(LoadingFlags::ShowSplash);
    EXPECT_FALSE(Loading1Flags::ShowLoading);
    EXPECT_EQ(Managers::Room->Age1, 1);
}

// Focus lost and regained in a room whose entry does not record itself: the shown room is
// entered again, not the stored one.
TEST_F(Restore, FocusRegainReentersTheBedroomTheSettingsRoomAndTheMixer) {
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    Open();
    struct Case {
        void (*entry)(RoomManager&);
        Object object;
        int stored;  // what the focus loss writes
    };
    // The bedroom leaves the kitchen's 1 in the store, the settings room gives 0 and the mixer 11,
    // which at a house start opens the living room. A regain that went by these numbers would
    // enter another room in all three rows.
    const Case shown[] = {
        {[](RoomManager& r) { r.goToBedRoom(); }, &RoomManager::BedRoom, 1},
        {[](RoomManager& r) { r.gotoSettings(); }, &RoomManager::SettingsSoba, 0},
        {[](RoomManager& r) { r.gotoFoodMixer(); }, &RoomManager::MixerFood, 11},
    };
    for (const auto& [entry, object, stored] : shown) {
        // Passing through the kitchen stores 1, so in the bedroom row a restore by number would
        // show the kitchen.
        room->goToKitchen();
        entry(*room);
        Seconds(0.15);
        ASSERT_TRUE(Shown(room->*object));
        engine().SendApplicationFocus(false);
        EXPECT_EQ(StoredRoom(), stored);
        engine().SendApplicationFocus(true);
        Seconds(0.15);
        EXPECT_TRUE(Shown(room->*object)) << room->*object;
        EXPECT_FALSE(Shown(room->Kitchen)) << room->*object;
    }
}

TEST_F(Restore, FocusRegainUnderThePauseKeepsThePanelAndThePetParked) {
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    Open();
    // Back shows the quit panel and parks the pet; entering the room again under it would bring
    // the pet back into view.
    Back();
    ASSERT_TRUE(Shown(room->QuitPanel));
    engine().SendApplicationFocus(false);
    engine().SendApplicationFocus(true);
    Frame();
    EXPECT_TRUE(Shown(room->QuitPanel));
    EXPECT_EQ(PetAt(), room->PausePosition);
    EXPECT_EQ(State(), "Arrangment");
    EXPECT_TRUE(engine::Log::Contains("Prebaci li?"));
}

TEST_F(Restore, FocusRegainShowsTheDarkCoverExactlyWhileThePetSleeps) {
    Open();
    // Asleep comes first, so the second pass also shows that a cover already up is taken down.
    for (bool awake : {false, true}) {
        player->isAwake = awake;
        engine().SendApplicationFocus(true);
        EXPECT_EQ(Shown(room->Crno), !awake);
    }
}

} // namespace
