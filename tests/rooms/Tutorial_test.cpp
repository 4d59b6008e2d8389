// The first-run tutorial: each step as the restore enters it again, the step that only moves
// forward whoever writes it, the balance of the age question and its answer, the parachute,
// Skip at every step, the
// supermarket entry of the tutorial's food drags, and the pet's tutorial machine leading from
// the arrival through the toilet, the meal and the stroke to the end.
#include <functional>
#include <gtest/gtest.h>

#include "base/HandOver.h"
#include "core/CoinManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPress.h"
#include "kitchen/EatFood.h"
#include "kitchen/InventoryManager.h"
#include "support/RoomsFixture.h"

using engine::PlayerPrefs;

namespace {

// Runs the first-start tutorial from the age question over the island, living room, toilet and
// kitchen to its end, checking the shown room, the step and the saved keys. The step number in the
// room controller decides what a restore enters; the step functions, room entries and cues of the
// pet's animations raise it and do not lower it. The helpers open a first start, move past the
// island or force a step. Skip or the released stroke ends the tutorial, which writes the
// first-launch key and gives the pet its usual machine.
class Tutorial : public testkit::RoomsTest {
protected:
    // These statics outlive a house and a test, so they are cleared on both sides: here against
    // what earlier tests left, and in the tear-down for those that follow.
    void SetUp() override {
        RoomsTest::SetUp();
        EatFood::daljepojeo = 0;
        EatFood::TutorijalKupio = false;
        HandOver::Money = 0;
    }
    void TearDown() override {
        EatFood::daljepojeo = 0;
        EatFood::TutorijalKupio = false;
        HandOver::Money = 0;
        RoomsTest::TearDown();
    }
    // The house of a first start: the restore has entered the age question.
    void OpenFirstStart() { Open(false); }
    // Past the age question and the island, as the later rooms' entries expect (they hide
    // neither).
    void OpenArrived() {
        // Korak1 replaces the age question with the island and Korak2 the island with the living
        // room, so the order matters.
        OpenFirstStart();
        room->Korak1();
        room->Korak2();
    }
    // Writes the field directly, past the rule that a step only rises, so a case can go back or
    // set a step that does not exist. TutorijalMainFunc then enters what the field holds.
    void EnterStep(int step) {
        room->TutorijalKorak = step;
        room->TutorijalMainFunc();
        Frame();
    }
    int StoredStep() const { return PlayerPrefs::GetInt(PrefKeys::kTutKorak, -100); }
    std::string Machine() const { return pet->runtimeAnimatorController()->name(); }
    // The text sits on the label's first child, so the order of the children matters here.
    std::string LabelText(engine::GameObject* label) const {
        return label->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text;
    }
    // The only room of these shown, or none.
    std::string ShownRoom() const {
        const std::pair<const char*, engine::GameObject*> rooms[] = {
            {"age", room->AgeGeneratorSoba}, {"island", room->TutorijalOstrvo}, {"living", room->livingRoom},
            {"kitchen", room->Kitchen},      {"wc", room->WC},                  {"supermarket", room->Supermarket}};
        // Two shown rooms give a joined text such as living+wc, so a match with a single name also
        // proves the other listed rooms hidden. With none shown the text is empty.
        std::string shown;
        for (const auto& [name, o] : rooms)
            if (Shown(o)) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
};

TEST_F(Tutorial, TheRestoreEntersEachStepAndAnyOtherValueStartsAgainAtTheAgeQuestion) {
    // 7, -1 and 99 have no step to enter, so they show the age question and set the step to 0.
    const struct {
        int step;
        const char* room;
        int stepAfter;
    } cases[] = {{0, "age", 0},    {1, "island", 1}, {2, "living", 2}, {3, "wc", 3}, {4, "kitchen", 4},
                 {5, "living", 5}, {6, "living", 6}, {7, "age", 0},    {-1, "age", 0}, {99, "age", 0}};
    OpenFirstStart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EnterStep(c.step);
        EXPECT_EQ(ShownRoom(), c.room);
        EXPECT_EQ(room->TutorijalKorak, c.stepAfter);
        EXPECT_EQ(room->status(), ManagerStatus::Started);
        if (c.step == 3) Seconds(12);  // the toilet visit ends before the kitchen's step
    }
}

TEST_F(Tutorial, TheAgeQuestionHidesTheHouseAndShowsTheSavedCoinsWithoutTheMiniGamesCoinsAgain) {
    PlayerPrefs::SetInt(PrefKeys::kCoins, 300);
    PlayerPrefs::SetString(PrefKeys::kTutKorak, "5");  // never read back
    OpenFirstStart();
    EXPECT_EQ(ShownRoom(), "age");
    EXPECT_EQ(room->WcBrojac, -1);
    EXPECT_EQ(StoredStep(), 0) << "rewritten as a number";
    EXPECT_FALSE(Shown(room->ButonsMain));
    EXPECT_FALSE(Shown(room->levelIcon));
    EXPECT_FALSE(Shown(room->playCollider));
    EXPECT_EQ(room->lastLoadedRoom, RoomManager::Rooms::AgeGenerator);

    HandOver::Money = 15;  // the hub's counter, already folded in when the coin manager started
    // Entering the question again with 15 in the counter must still show 300; adding it a second
    // time would give 315.
    room->Korak0();
    EXPECT_EQ(Managers::Coin->value, 300);
    EXPECT_EQ(Managers::Coin->coinDisplay->text, "300");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 300) << "the balance is shown, not written";
}

TEST_F(Tutorial, AnAgeAnswerLeadsToTheIslandOnlyWhileTheTutorialRuns) {
    OpenFirstStart();
    ASSERT_TRUE(engine::UiPress(*engine::GameObject::FindAny("AgeOK")));
    EXPECT_EQ(ShownRoom(), "island");
    EXPECT_EQ(room->TutorijalKorak, 1);

    // Skip ends the tutorial, and the question is then shown by hand, so that the second answer is
    // given outside it.
    room->Skip();
    room->AgeGeneratorSoba->SetActive(true);
    room->Age->SetActive(true);
    ASSERT_TRUE(engine::UiPress(*engine::GameObject::FindAny("AgeYes")));
    EXPECT_FALSE(Shown(room->TutorijalOstrvo)) << "after the tutorial an answer sets child mode only";
    EXPECT_FALSE(Shown(room->Age));
    EXPECT_EQ(room->Age1, 1);
    EXPECT_EQ(room->TutorijalKorak, 1);
}

// Whoever writes the step, a lower or equal one changes neither the step nor "TutKorak".
TEST_F(Tutorial, TheStepOnlyMovesForwardWhoeverWritesIt) {
    OpenFirstStart();
    // The inner function copies the name, because the outer one's parameter is gone by the time
    // the cue is sent.
    auto cue = [&](const char* name) { return [this, name] { pet->gameObject().SendMessage(name); }; };
    const struct {
        const char* writer;
        std::function<void()> write;
        int step;  // the step it writes
        // Whether the writer also saves the step; Korak1 and the kitchen entry raise the field
        // alone.
        bool stores;
    } writers[] = {
        {"Korak1", [&] { room->Korak1(); }, 1, false},
        {"Korak2", [&] { room->Korak2(); }, 2, true},
        {"toilet entry", [&] { room->goToWC(); }, 3, true},
        {"kitchen entry", [&] { room->goToKitchen(); }, 4, false},
        {"Korak4", [&] { room->Korak4(); }, 4, true},
        {"Korak5", [&] { room->Korak5(); }, 5, true},
        {"Korak6", [&] { room->Korak6(); }, 6, true},
        {"ZoviIkonicuSpavanje", cue("ZoviIkonicuSpavanje"), 2, true},
        {"ZoviSpavacuIkonicu", cue("ZoviSpavacuIkonicu"), 5, true},
        {"PaliPlayIkonicu", cue("PaliPlayIkonicu"), 6, true},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.writer);
        // Field and key start one below the writer's step, so the write is a step up. The kitchen
        // entry, for one, starts with both at 3 and leaves the field at 4 and the key at 3.
        room->TutorijalKorak = w.step - 1;
        PlayerPrefs::SetInt(PrefKeys::kTutKorak, w.step - 1);
        w.write();
        EXPECT_EQ(room->TutorijalKorak, w.step) << "a higher step is taken";
        EXPECT_EQ(StoredStep(), w.stores ? w.step : w.step - 1);

        // The same writer runs again from 6, where its step is lower or, for Korak6 and
        // PaliPlayIkonicu, equal.
        room->TutorijalKorak = 6;
        PlayerPrefs::SetInt(PrefKeys::kTutKorak, 6);
        w.write();
        EXPECT_EQ(room->TutorijalKorak, 6) << "a lower or equal one is not";
        EXPECT_EQ(StoredStep(), 6);
        Seconds(12);  // a toilet visit ends
    }
    // The field stands at 6 after the last row, so 7 is a step up again.
    room->Korak7();
    EXPECT_EQ(room->TutorijalKorak, 7);
}

TEST_F(Tutorial, EnteringTheToiletAtTheKitchenStepKeepsItAndTheRestoreReturnsToTheKitchen) {
    OpenArrived();
    EnterStep(4);
    // The toilet entry writes step 3, which is below the 4 already reached and so has no effect.
    room->goToWC();
    EXPECT_EQ(room->TutorijalKorak, 4);
    Seconds(12);
    // The restore goes by the step, not by the room entered last, so it leaves the toilet for the
    // kitchen.
    room->LoadLastRoom();
    EXPECT_EQ(ShownRoom(), "kitchen");
}

TEST_F(Tutorial, TheIslandStaysAtAFocusRegainAndTheArrivalComesBackWithoutTheBush) {
    OpenFirstStart();
    room->Korak1();
    EXPECT_EQ(ShownRoom(), "island");
    room->LoadLastRoom();
    EXPECT_EQ(ShownRoom(), "island");

    room->Korak2();
    Frame();
    EXPECT_EQ(ShownRoom(), "living");
    EXPECT_TRUE(Shown(room->Zbun)) << "the first arrival lands by the bush";
    EXPECT_EQ(State(), "ulaz");
    // The step is still 2, so the restore plays the arrival again, this time without the bush of
    // the first landing.
    room->LoadLastRoom();
    Frame();
    EXPECT_FALSE(Shown(room->Zbun));
    EXPECT_EQ(State(), "ulaz");
}

// The parachute's animation plays its three sounds and brings the pet into the living room
// 6 s after the island shows.
TEST_F(Tutorial, TheParachuteLandsThePetInTheLivingRoom) {
    OpenFirstStart();
    room->Korak1();
    auto* chute = engine::GameObject::FindAny("Padobranac")->GetComponent<engine::AudioSource>();
    chute->ClearPlayLog();
    // 5.8 s stops just short of the landing at 6 s, and the 0.3 s further down goes past it.
    Seconds(5.8);
    EXPECT_EQ(ShownRoom(), "island");
    // Asserted, because the indexed reads below need three entries.
    ASSERT_EQ(chute->playLog().size(), 3u);
    EXPECT_EQ(chute->playLog()[0].clip, "OtvaraPadobran");
    EXPECT_EQ(chute->playLog()[1].clip, "Vetar");
    EXPECT_EQ(chute->playLog()[2].clip, "Gotovo");
    Seconds(0.3);
    EXPECT_EQ(ShownRoom(), "living");
    EXPECT_EQ(room->TutorijalKorak, 2);
}

TEST_F(Tutorial, TheToiletStepComesBackWithAnEmptyMeterAndOneRise) {
    OpenFirstStart();
    EnterStep(3);
    // After 3 s the meter is well into its rise, so a restore that kept its value could not pass
    // the check for 1 or less.
    Seconds(3);
    ASSERT_TRUE(player->wc->numberTwo);
    room->LoadLastRoom();  // a focus regain during the visit
    EXPECT_LE(player->wc->value, 1.f);
    // One rise gives about 6 points in this time; two at once would give about 12, outside the
    // tolerance.
    Seconds(0.95);
    EXPECT_NEAR(player->wc->value, 6.f, 1.f) << "one rise, at its own pace";
    Seconds(12);
    EXPECT_FLOAT_EQ(player->wc->value, 51.f);
    EXPECT_FALSE(player->wc->numberTwo);
}

TEST_F(Tutorial, TheKitchenStepSetsFullnessByTheMealAndThePlusHintByThePlates) {
    OpenArrived();
    EnterStep(4);
    // With nothing eaten the step empties this meter and sets the toilet's to 60, above the 30 up
    // to which a visit would start.
    EXPECT_FLOAT_EQ(player->eat->value, 0.f);
    EXPECT_FLOAT_EQ(player->wc->value, 60.f);
    EXPECT_TRUE(Shown(room->PlusPrst)) << "the plates are empty";

    EatFood::daljepojeo = 1;
    Managers::Inventory->AddItem("food-desserts-1-Cake");
    EnterStep(4);
    EXPECT_FLOAT_EQ(player->eat->value, 100.f);
    EXPECT_FALSE(Shown(room->PlusPrst)) << "a plate shows the cake";
}

TEST_F(Tutorial, SkipAtAnyStepLeavesTheAwakePetInTheLivingRoomWithItsMetersSavedAt50) {
    for (int step : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(step);
        // Skip in the pass before has saved the key that ends the tutorial, and each pass needs a
        // first start.
        PlayerPrefs::DeleteAll();
        OpenFirstStart();
        EnterStep(step);
        Seconds(1);
        // Put to sleep so that Skip has to wake it.
        player->isAwake = false;
        // The clock moves on a minute, so a save time left from the opening would differ from the
        // one checked below.
        engine::DeviceClock::Advance(60);
        room->Skip();
        Frame();
        EXPECT_EQ(ShownRoom(), "living");
        EXPECT_TRUE(player->isAwake);
        EXPECT_EQ(Machine(), "Character 2");
        EXPECT_EQ(State(), "Idle");
        EXPECT_EQ(room->GotovTutorijal, 1);
        EXPECT_FALSE(Shown(room->SkipButton));
        EXPECT_FALSE(Shown(room->Zbun));
        // The casts give the braced list a single element type, which the loop over it needs.
        for (NeedMeter* m : {static_cast<NeedMeter*>(player->play), static_cast<NeedMeter*>(player->eat),
                             static_cast<NeedMeter*>(player->wc)})
            EXPECT_FLOAT_EQ(m->value, 50.f);
        for (auto* label : {room->PlayPercantage, room->EatPercantage, room->WcPercantage})
            EXPECT_EQ(LabelText(label), "50 %");
        EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kFirstLaunch));
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::kPlayValue), 50.f);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::kWcValue), 50.f);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kTimeOnSave), static_cast<int>(engine::DeviceClock::NowSeconds()))
            << "saved with the end, so the next start keeps the meters";
        room->LoadLastRoom();
        EXPECT_EQ(Machine(), "Character 2");
    }
}

TEST_F(Tutorial, SkipDuringTheToiletVisitEndsItThereAndThePetStaysInTheLivingRoom) {
    OpenFirstStart();
    EnterStep(3);
    Seconds(2);
    ASSERT_TRUE(player->wc->numberTwo);
    room->Skip();
    EXPECT_FALSE(player->wc->numberTwo);
    EXPECT_FALSE(room->uWcJe);
    // The visit had lowered the volume, and its own end no longer comes to raise it, so Skip has
    // to.
    EXPECT_FLOAT_EQ(room->GlobalAudioSource->volume(), 1.f);
    EXPECT_EQ(PetAt(), room->CharacterLivingRoomPostion);
    // Longer than a whole tutorial visit and the wait for the door, so anything left running would
    // show by now.
    Seconds(15);
    EXPECT_FLOAT_EQ(player->wc->value, 50.f) << "no rise goes on";
    EXPECT_EQ(ShownRoom(), "living") << "no visit ends back in the toilet";
    EXPECT_EQ(StoredRoom(), 0);
}

TEST_F(Tutorial, TheSupermarketOfTheTutorialsFoodDragsOpensUntilItsPurchaseAndAfterTheTutorialThePlainOne) {
    OpenArrived();
    EnterStep(4);
    DragFood::vucemHranu = true;
    room->goToSupermarketTutorijal();
    Frame();
    EXPECT_FALSE(DragFood::vucemHranu);
    EXPECT_EQ(ShownRoom(), "supermarket");
    EXPECT_EQ(State(), "Arrangment");
    EXPECT_EQ(StoredRoom(), 4);
    EXPECT_FALSE(Shown(room->PlusPrst));

    room->goToKitchen();
    // With the purchase made, the tutorial's entry does nothing and the kitchen stays.
    EatFood::TutorijalKupio = true;
    room->goToSupermarketTutorijal();
    EXPECT_EQ(ShownRoom(), "kitchen") << "the tutorial's one purchase is made";

    room->Skip();
    // The purchase flag is still set, so it may hold the entry back during the tutorial alone. The
    // pet's state tells the two entries apart: Arrangment before, Settings now.
    room->goToSupermarketTutorijal();
    Frame();
    EXPECT_EQ(ShownRoom(), "supermarket");
    EXPECT_EQ(State(), "Settings");
}

// The pet's tutorial machine: the arrival calls the toilet hint; the end of the toilet visit
// makes the pet hungry; the meal leads to the sleep icon and the stroking hints; a long
// stroke let go ends the tutorial, which saves the meters with it.
TEST_F(Tutorial, ThePetsMachineLeadsFromTheArrivalThroughTheToiletAndTheMealToTheStroke) {
    OpenFirstStart();
    EnterStep(2);
    Seconds(2);
    EXPECT_TRUE(Shown(room->PrstWc)) << "within 5 s of the arrival";
    EXPECT_TRUE(Shown(room->WcIcon));

    room->goToWC();
    // At 9 s the pet must not be hungry yet, and 4 s later it must be, so hunger set at the entry
    // would fail here.
    Seconds(9);
    EXPECT_EQ(pet->GetInteger("gladan"), 0) << "hungry only once the visit is over";
    Seconds(4);
    EXPECT_EQ(pet->GetInteger("gladan"), 1);
    EXPECT_TRUE(Shown(room->EatIcon));
    EXPECT_TRUE(Shown(room->PrstEat));
    Seconds(10);
    EXPECT_EQ(State(), "TutorijalCekaHranu") << "the pet waits for its food";

    room->goToKitchen();
    EXPECT_EQ(room->TutorijalKorak, 4);
    // The meal, as the mouth takes the food during the tutorial.
    pet->SetInteger("Spava", 1);
    pet->SetInteger("gladan", 0);
    // The animation is started by hand and its cues do the rest: step 5 with the sleep icon within
    // 2 s, step 6 with the stroking hints within 4 s.
    pet->Play("Zvace");
    Seconds(2);
    EXPECT_EQ(room->TutorijalKorak, 5);
    EXPECT_TRUE(Shown(room->SleepIcon));
    Seconds(2);
    EXPECT_EQ(room->TutorijalKorak, 6);
    EXPECT_TRUE(Shown(room->PrstMaziSe));
    EXPECT_TRUE(Shown(room->PlayIcon));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kFirstLaunch));

    // A stroke, then its release after half a second.
    room->goToLivingRoom();
    pet->Play("mazenje");
    pet->SetInteger("Mazenje", 0);
    // Held a little past the half second, so that the release counts as the end of a long stroke.
    Seconds(0.6);
    // 30 s on, so the save time checked below has to come from a save made at the tutorial's end.
    engine::DeviceClock::Advance(30);
    pet->SetInteger("Mazenje", 4);
    Frames(2);
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kFirstLaunch));
    EXPECT_EQ(Machine(), "Character 2");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kTimeOnSave), static_cast<int>(engine::DeviceClock::NowSeconds()));
}

} // namespace
