// The toilet visit: the pet on the toilet while the meter rises, the flush and the way off,
// the door 2 s later; the arrival and the re-entry without a visit; the sleeping pet; the
// counters; a second entry during a visit; the pause.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "support/RoomsFixture.h"

using engine::PlayerPrefs;

namespace {

// Sends the pet to the toilet at chosen meter values and follows the visit through time: meter,
// buttons, colliders, volume, door, place and animation. An entry at 30 or less, with the pet
// awake and no pause, starts a visit, which raises the meter by 61 points, or 51 in the tutorial,
// and then clears its flags. The door and the room's buttons follow 2 s after the pet's way off.
// Other entries change the room without a visit, or change nothing under the pause.
class ToiletVisit : public testkit::RoomsTest {
protected:
    // The keys must be in place before Open. The meter pointer is taken afterwards, since it
    // belongs to the house just opened.
    void OpenWithToilet(float wc, bool awake = true, bool tutorialDone = true) {
        PlayerPrefs::SetFloat(PrefKeys::kWcValue, wc);
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, awake ? 1 : 0);
        Open(tutorialDone);
        meter = player->wc;
        if (!tutorialDone) meter->value = wc;  // the tutorial's catch-up empties it
    }
    // All four flags must match, in the order play, sleep, toilet, eat.
    bool ButtonsAre(bool play, bool sleep, bool wc, bool eat) const {
        return On(room->PlayButton) == play && On(room->SleepButton) == sleep && On(room->WcButton) == wc &&
               On(room->EatButton) == eat;
    }
    std::string Door() const { return room->Vrata->GetCurrentStateName(); }

    WCManager* meter = nullptr;
};

TEST_F(ToiletVisit, From30TheMeterEndsAt91AndTheDoorClosesTwoSecondsAfterTheWayOff) {
    // 30 is the highest value that still starts a visit, and 30 + 61 gives the 91.
    OpenWithToilet(30.f);
    room->goToLivingRoom();
    room->goToWC();
    Frame();
    EXPECT_TRUE(meter->numberTwo);
    EXPECT_TRUE(room->uWcJe);
    EXPECT_EQ(PetAt(), room->CharacterWCPostionToilet);
    EXPECT_TRUE(ButtonsAre(false, false, false, false));
    EXPECT_FALSE(Shown(room->headCollider));
    EXPECT_FALSE(Shown(room->playCollider));
    EXPECT_FLOAT_EQ(room->GlobalAudioSource->volume(), 0.2f);
    EXPECT_EQ(State(), "drugaWc") << "the first visit after the tutorial takes animation 1";

    // At about 6 points a second the 61 points take some 10 s. 13 s covers them and the way off,
    // but stops before the room's volume is restored.
    Seconds(13);
    EXPECT_FLOAT_EQ(meter->value, 91.f);
    EXPECT_FALSE(meter->numberTwo);
    EXPECT_FALSE(room->uWcJe);
    EXPECT_FLOAT_EQ(room->GlobalAudioSource->volume(), 0.2f) << "the flush plays at the visit's volume";
    EXPECT_EQ(PetAt(), room->CharacterWCPostion);
    EXPECT_EQ(State(), "Idle");

    Seconds(2.1);
    EXPECT_EQ(Door(), "zatvara");
    EXPECT_TRUE(ButtonsAre(true, true, false, true));
    EXPECT_TRUE(Shown(room->headCollider));
    EXPECT_TRUE(Shown(room->eatCollider));
    EXPECT_FLOAT_EQ(room->GlobalAudioSource->volume(), 1.f) << "the room sounds are back at full volume";
}

TEST_F(ToiletVisit, DuringTheTutorialAVisitFrom0EndsAt51) {
    OpenWithToilet(0.f, true, false);
    room->goToWC();
    Seconds(11);
    // The tutorial's visit is ten points shorter than the usual 61.
    EXPECT_FLOAT_EQ(meter->value, 51.f);
    EXPECT_EQ(room->TutorijalKorak, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kTutKorak), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kWcBroj), 0) << "the tutorial's first step starts the parity at -1";
}

TEST_F(ToiletVisit, At31ThePetArrivesStandingWithTheToiletButtonOff) {
    // One point above the limit, so the pet enters without a visit.
    OpenWithToilet(31.f);
    room->goToLivingRoom();
    room->goToWC();
    Frame();
    EXPECT_FALSE(meter->numberTwo);
    EXPECT_TRUE(engine::Log::Contains("OVDEEE"));
    EXPECT_EQ(PetAt(), room->CharacterWCPostion);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(ButtonsAre(true, true, false, true));
    EXPECT_EQ(StoredRoom(), 2);

    // The next call meets a pet already in this room and takes another path with its own log
    // lines. Clearing the log keeps older lines from satisfying the checks.
    engine::Log::Clear();
    room->goToWC();
    EXPECT_TRUE(engine::Log::Contains("NijeUWc"));
    EXPECT_TRUE(engine::Log::Contains("OVDEEE1"));
    Frame();
    EXPECT_EQ(Door(), "zatvara");
}

TEST_F(ToiletVisit, ASleepingPetAt10StaysWhereItIsButTheRoomIsSaved) {
    OpenWithToilet(10.f);
    room->goToKitchen();
    // Awake, 10 would start a visit. Asleep, the pet keeps its kitchen place while the room
    // changes and is stored as 2.
    player->isAwake = false;
    const auto before = PetAt();
    room->goToWC();
    EXPECT_FALSE(meter->numberTwo);
    EXPECT_TRUE(Shown(room->WC));
    EXPECT_EQ(StoredRoom(), 2);
    EXPECT_EQ(PetAt(), before);
}

// After the tutorial the animation counter follows the pet's "wcanimacije": from 1 the visit
// takes 2 (with the door opening), from 2 it takes 1; the visit parity goes 0, 1, 0, 1.
TEST_F(ToiletVisit, TheCountersAlternateWithTheVisits) {
    OpenWithToilet(20.f);
    // The rows depend on their order: the parity carries over from visit to visit as 1, 0, 1, 0,
    // while "wcanimacije" is set afresh in each row.
    const struct {
        int wcanimacije;
        const char* state;
        int parity;
    } visits[] = {{1, "trecaWc", 1}, {2, "drugaWc", 0}, {1, "trecaWc", 1}, {2, "drugaWc", 0}};
    for (const auto& v : visits) {
        SCOPED_TRACE(v.state);
        // The visit of the row before was cut short, so its value and both flags are reset by hand
        // to let a new one start.
        meter->value = 20.f;
        meter->numberTwo = false;
        room->uWcJe = false;
        room->goToKitchen();
        pet->SetInteger("wcanimacije", v.wcanimacije);
        room->goToWC();
        Frame();
        EXPECT_EQ(State(), v.state);
        EXPECT_EQ(pet->GetInteger("wcanimacije"), v.wcanimacije == 1 ? 2 : 1);
        EXPECT_EQ(room->WcBrojac, v.parity);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kWcBroj), v.parity);
        EXPECT_EQ(pet->GetInteger("WcBrojac"), v.parity);
        if (v.wcanimacije == 1) {
            EXPECT_EQ(Door(), "otvara");
        }
        // Without this the next row would meet a rise still counting.
        meter->StopRise();
        meter->incValueRunning = false;
    }
}

TEST_F(ToiletVisit, ASecondEntryDuringAVisitSetsTheBoundAgainAndPlaysTheOtherAnimation) {
    OpenWithToilet(10.f);
    room->goToLivingRoom();
    room->goToWC();
    Frame();
    const std::string first = State();
    Seconds(0.5);  // three points in
    // Above 30 the second entry would not count as a visit, and the checks below would prove
    // nothing.
    ASSERT_LE(meter->value, 30.f);
    room->goToWC();
    Frame();
    EXPECT_NE(State(), first);
    EXPECT_EQ(room->WcBrojac, 0);
    EXPECT_TRUE(meter->numberTwo);
    Seconds(13);
    // 10 + 61 gives 71; a count begun again at about 13 would end near 74.
    EXPECT_FLOAT_EQ(meter->value, 71.f) << "the running rise keeps its count: 61 points in all";
    EXPECT_FALSE(meter->numberTwo);
}

TEST_F(ToiletVisit, UnderThePauseNoVisitStartsAndThePetStaysParked) {
    OpenWithToilet(20.f);
    room->goToLivingRoom();
    // The pause is set up by hand, as a flag and a parked pet. A meter at 20 would allow a visit,
    // so it is the flag that holds the entry back.
    room->OpenPause = true;
    room->Character->transform().SetPosition(room->PausePosition);
    room->goToWC();
    EXPECT_FALSE(meter->numberTwo);
    EXPECT_EQ(PetAt(), room->PausePosition);
    EXPECT_TRUE(Shown(room->livingRoom));
}

} // namespace
