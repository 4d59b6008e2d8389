// The room entries: which room is shown, where the pet stands and what it plays, whether the
// room is saved, and which interstitial is asked for; then the pause, a toilet visit and the
// sleeping pet holding parts of them back.
#include <gtest/gtest.h>

#include <optional>

#include "support/RoomsFixture.h"

using engine::PlayerPrefs;
using engine::Vector3;

namespace {

using Object = engine::GameObject* RoomManager::*;
using Spot = Vector3 RoomManager::*;

// One room entry and what it must leave behind. The room and the spot are pointers to members, so
// the table can be built before any controller exists and is applied to the live one with the ->*
// operator.
struct EntryCase {
    const char* name;
    void (*entry)(RoomManager&);
    Object shown;
    Spot spot;  // none: the pet stays where it was
    const char* state;
    RoomManager::Rooms recorded;  // the controller's own value after the entry
    bool saved;                   // the value reaches "lastLoadedRoom" at once
    const char* interstitial;     // none: no interstitial asked for
};

// The expected values hold for a start in the toilet room. The bedroom row therefore records WC,
// the room the test came from, and saves nothing. The kitchen row names the spot used up to level
// 5; from level 6 the entry takes the other one.
const EntryCase kEntries[] = {
    {"LivingRoom", [](RoomManager& r) { r.goToLivingRoom(); }, &RoomManager::livingRoom, &RoomManager::CharacterLivingRoomPostion, "Idle",
     RoomManager::Rooms::LivingRoom, true, "DnevnasobaLok"},
    {"Kitchen", [](RoomManager& r) { r.goToKitchen(); }, &RoomManager::Kitchen, &RoomManager::CharacterKitchenPostionMala, "Idle",
     RoomManager::Rooms::Kitchen, true, "KujnaLok"},
    {"BedRoom", [](RoomManager& r) { r.goToBedRoom(); }, &RoomManager::BedRoom, nullptr, "Settings", RoomManager::Rooms::WC, false, nullptr},
    {"Supermarket", [](RoomManager& r) { r.goToSupermarket(); }, &RoomManager::Supermarket, &RoomManager::CharacterSuperMarketPosition,
     "Settings", RoomManager::Rooms::Supermarket, true, nullptr},
    {"DressingRoom", [](RoomManager& r) { r.goToPresvlacenje(); }, &RoomManager::Presvlacenje1, &RoomManager::CharacterPresvlacenjePos,
     "IdlePresvlacenje", RoomManager::Rooms::Presvlacenje, false, nullptr},
    {"MiniGames", [](RoomManager& r) { r.gotoMiniGames(); }, &RoomManager::MiniGamesSoba, &RoomManager::CharacterPresvlacenjePos, "miniGame",
     RoomManager::Rooms::MiniGames, false, nullptr},
    {"Field", [](RoomManager& r) { r.GoToNJiva(); }, &RoomManager::NjivaObject, &RoomManager::CharacterPresvlacenjePos, "Settings",
     RoomManager::Rooms::Njiva, false, nullptr},
    {"Mixer", [](RoomManager& r) { r.gotoFoodMixer(); }, &RoomManager::MixerFood, &RoomManager::PausePosition, "Settings",
     RoomManager::Rooms::MixerFood, false, nullptr},
};

class RoomEntries : public testkit::RoomsTest, public ::testing::WithParamInterface<EntryCase> {};

// Each entry from the toilet room (stored 2, so a room that does not save leaves 2 behind).
TEST_P(RoomEntries, ShowsItsRoomPlacesThePetAndSavesAsItSays) {
    const EntryCase& c = GetParam();
    // A stored 2 makes the house open in the toilet room, and 80 below keeps a toilet visit from
    // starting there, which would hold back parts of the entries.
    PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, 2);
    PlayerPrefs::SetFloat(PrefKeys::kWcValue, 80.f);
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    Open();
    ASSERT_TRUE(Shown(room->WC));
    // Moves the pet to a known place, so that a row without a spot can show that the entry did not
    // move it.
    room->Character->transform().SetPosition({7, 7, 7});
    // Takes the interstitials asked for while the house was opening, so the list read later holds
    // only those of the entry.
    Interstitials();

    c.entry(*room);
    Frame();

    EXPECT_TRUE(Shown(room->*c.shown));
    // No row shows the toilet room, so each one also checks that the room it started from was
    // hidden.
    for (Object other : {&RoomManager::livingRoom, &RoomManager::Kitchen, &RoomManager::WC, &RoomManager::Supermarket})
        if (other != c.shown) {
            EXPECT_FALSE(Shown(room->*other)) << "another room stays shown";
        }
    const Vector3 stays{7, 7, 7};
    // A null member pointer tests as false, so a row without a spot expects the pet still at 7, 7,
    // 7.
    EXPECT_EQ(PetAt(), c.spot ? room->*c.spot : stays);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(room->lastLoadedRoom, c.recorded);
    // The kitchen row saves and expects 1, while the mini-games row does not save and expects the
    // 2 written before opening, although the controller itself has recorded MiniGames.
    EXPECT_EQ(StoredRoom(), c.saved ? static_cast<int>(c.recorded) : 2);
    const auto asked = Interstitials();
    if (c.interstitial)
        EXPECT_EQ(asked, std::vector<std::string>{c.interstitial});
    else
        EXPECT_TRUE(asked.empty());
}

INSTANTIATE_TEST_SUITE_P(EachRoom, RoomEntries, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

using Rooms = testkit::RoomsTest;

// The settings room opens 0.1 s later, over the living room, at the pause spot, and records
// the living room without saving it.
TEST_F(Rooms, TheSettingsRoomOpensOverTheLivingRoomAndIsNeverStored) {
    PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, 1);
    Open();
    room->goToLivingRoom();
    // The living room entry has just saved its own 0, so 1 is put back. If the settings room
    // stored the living room it records, the last check would read 0 and fail.
    PlayerPrefs::SetInt(PrefKeys::kLastLoadedRoom, 1);
    room->gotoSettings();
    EXPECT_FALSE(Shown(room->SettingsSoba));
    Seconds(0.15);
    EXPECT_TRUE(Shown(room->SettingsSoba));
    EXPECT_TRUE(Shown(room->livingRoom));
    EXPECT_EQ(PetAt(), room->PausePosition);
    EXPECT_EQ(State(), "Settings");
    EXPECT_EQ(room->lastLoadedRoom, RoomManager::Rooms::LivingRoom);
    EXPECT_EQ(StoredRoom(), 1);
}

TEST_F(Rooms, TheKitchenSpotFollowsTheLevelButVratiPozTakesTheLargeOne) {
    // The two levels on either side of the limit: 5 still takes the small spot and 6 the large
    // one. The level is stored before Open, so each pass starts the house with it.
    for (int level : {5, 6}) {
        PlayerPrefs::SetInt(PrefKeys::kLevel, level);
        Open();
        room->goToKitchen();
        EXPECT_EQ(PetAt(), level > 5 ? room->CharacterKitchenPostion : room->CharacterKitchenPostionMala) << level;
        room->VratiPoz();
        EXPECT_EQ(PetAt(), room->CharacterKitchenPostion) << level;
    }
}

TEST_F(Rooms, ASleepingPetIsParkedInTheKitchenWokenInTheLivingRoomAndKeepsTheDressingRoomShut) {
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    Open();
    // The pet is put to sleep on the running player, after a start with an awake one, so what
    // follows comes from the entries and not from how the house opened.
    player->isAwake = false;
    // Hidden beforehand, so that the check after the kitchen entry shows that the entry did not
    // bring the icon back while the pet sleeps.
    room->ArrangeIcon->SetActive(false);
    room->goToKitchen();
    EXPECT_EQ(PetAt(), room->PausePosition);
    EXPECT_FALSE(Shown(room->ArrangeIcon));

    room->goToPresvlacenje();
    EXPECT_FALSE(Shown(room->Presvlacenje1));
    EXPECT_TRUE(Shown(room->Kitchen)) << "only the camera moves";

    room->goToLivingRoom();
    EXPECT_TRUE(player->isAwake);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(PetAt(), room->CharacterLivingRoomPostion);
}

TEST_F(Rooms, UnderThePauseTheEntriesLeaveThePetButtonsAndSavedRoomAlone) {
    Open();
    room->goToKitchen();
    // Only the flag is set, without pressing the key, so the panel and the saves of a real pause
    // play no part. The pet is parked by hand on the next line for the same reason.
    room->OpenPause = true;
    room->Character->transform().SetPosition(room->PausePosition);
    const bool eatButton = On(room->EatButton);

    room->goToLivingRoom();
    EXPECT_TRUE(Shown(room->livingRoom)) << "the rooms still switch";
    EXPECT_FALSE(Shown(room->Kitchen));
    EXPECT_EQ(PetAt(), room->PausePosition);
    EXPECT_EQ(On(room->EatButton), eatButton);
    // The 1 comes from the kitchen entry made before the pause; a living room entry that saved
    // would have left 0.
    EXPECT_EQ(StoredRoom(), 1);

    room->goToKitchen();
    EXPECT_TRUE(Shown(room->livingRoom)) << "the kitchen leaves even the shown room";
    EXPECT_FALSE(Shown(room->Kitchen));
    EXPECT_EQ(PetAt(), room->PausePosition);
    EXPECT_EQ(StoredRoom(), 1);
}

TEST_F(Rooms, DuringAToiletVisitTheKitchenKeepsTheToiletRoomAndSavesNothing) {
    // Low enough for entering the toilet room to start a visit; the other tests store 80 to avoid
    // one.
    PlayerPrefs::SetFloat(PrefKeys::kWcValue, 20.f);
    PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
    Open();
    room->goToWC();
    ASSERT_TRUE(player->wc->numberTwo);
    Interstitials();
    room->goToKitchen();
    EXPECT_TRUE(Shown(room->WC));
    EXPECT_FALSE(Shown(room->Kitchen));
    // The 2 was stored by the toilet room's entry. Neither the kitchen nor the living room further
    // down may replace it while the visit lasts.
    EXPECT_EQ(StoredRoom(), 2);
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"KujnaLok"}) << "the kitchen still asks";
    room->goToLivingRoom();
    EXPECT_EQ(StoredRoom(), 2);
    EXPECT_NE(PetAt(), room->CharacterLivingRoomPostion);
}

TEST_F(Rooms, TheBedroomLeavesTheSavedRoomSoARestartOpensTheRoomBefore) {
    Open();
    room->goToKitchen();
    room->goToBedRoom();
    EXPECT_TRUE(engine::Log::Contains("OVDEPRODJE"));
    EXPECT_FALSE(Shown(room->ButonsMain));
    // The 1 is the kitchen's. The bedroom is never stored, so a restart would open the kitchen.
    EXPECT_EQ(StoredRoom(), 1);
}

// The percentage flashes: two entries 2 s apart, all three labels gone 3 s after the first;
// a button restarts its own flash for the full 3 s.
TEST_F(Rooms, ThePercentagesFlashFor3sFromTheFirstEntryAndAButtonRestartsItsOwn) {
    Open();
    // Waits out the 3 s flash that opening the house may have started, so the timing below begins
    // with no label shown.
    Seconds(3.1);
    room->goToLivingRoom();
    Seconds(2);
    room->goToKitchen();
    // This is 3.05 s after the living room entry and only 1.05 s after the kitchen's. Had the
    // second entry restarted the flash, the labels would stay until 5 s and the checks would fail.
    Seconds(1.05);
    EXPECT_FALSE(Shown(room->PlayPercantage));
    EXPECT_FALSE(Shown(room->EatPercantage));
    EXPECT_FALSE(Shown(room->WcPercantage));

    room->PlayDugme();
    Seconds(2);
    room->PlayDugme();
    Seconds(2);
    // Four seconds after the first press but two after the second, so the label is still shown
    // only because the second press restarted the 3 s. It is gone 3.05 s after that press.
    EXPECT_TRUE(Shown(room->PlayPercantage));
    Seconds(1.05);
    EXPECT_FALSE(Shown(room->PlayPercantage));
}

TEST_F(Rooms, TheNeedButtonsEnterTheirRooms) {
    Open();
    room->goToBedRoom();
    // Entering the bedroom hides ButonsMain, so it is shown again before the buttons are pressed.
    room->ButonsMain->SetActive(true);
    // The order matters: the test starts in the bedroom, so each click leads to a room other than
    // the current one. The sleep button comes last because its room hides ButonsMain again.
    const std::pair<engine::Button* RoomManager::*, Object> buttons[] = {
        {&RoomManager::EatButton, &RoomManager::Kitchen},
        {&RoomManager::WcButton, &RoomManager::WC},
        {&RoomManager::PlayButton, &RoomManager::livingRoom},
        {&RoomManager::SleepButton, &RoomManager::BedRoom},
    };
    for (const auto& [button, shown] : buttons) {
        (room->*button)->SetInteractable(true);
        ASSERT_TRUE((room->*button)->Click()) << (room->*button)->gameObject().name();
        EXPECT_TRUE(Shown(room->*shown)) << (room->*button)->gameObject().name();
    }
}

TEST_F(Rooms, GoToKitchenReachesTheControllerByName) {
    Open();
    // Both the object and the method are found by string, so renaming either would break such a
    // call without a compile error.
    engine::GameObject::SendMessageTo("GameManagers", "goToKitchen");
    EXPECT_TRUE(Shown(room->Kitchen));
}

} // namespace
