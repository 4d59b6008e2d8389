// The first run's age question in the house: the arrows at their bounds, OK, Yes and No,
// and an answer given after the tutorial; the wheel form on a small fixture.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPress.h"
#include "rooms/age/AgeGenerator.h"
#include "rooms/age/AgePanel.h"
#include "support/RoomsFixture.h"

using engine::PlayerPrefs;

namespace {

class AgeGate : public testkit::RoomsTest {
protected:
    AgeGenerator* gen = nullptr;

    // Opens the house, then shows the question by hand: the parent object AgeGeneratorSoba goes on
    // before the Age panel, and one frame runs before anything is read. Emptying the host's calls
    // last means a later TakeCalls holds only what the test's own presses caused.
    void OpenAtTheQuestion(bool tutorialDone = false) {
        Open(tutorialDone);
        gen = room->Age->GetComponent<AgeGenerator>();
        ASSERT_NE(gen, nullptr);
        room->AgeGeneratorSoba->SetActive(true);
        room->Age->SetActive(true);
        Frame();
        host->TakeCalls();
    }
    void Press(const char* button) { ASSERT_TRUE(engine::UiPress(*engine::GameObject::FindAny(button))) << button; }
    // Counts the sounds played on the Dugmici source. The log keeps growing, so tests take the
    // count before a press and compare the difference.
    std::size_t Boings() const { return gen->Dugmici->playLog().size(); }
    std::size_t Curtains() const {
        std::size_t n = 0;
        for (const auto& p : room->GlobalAudioSource->playLog()) n += p.clip == "ShowerCurtainClose";
        return n;
    }
    float Volume() const {
        float v = 0;
        room->mixer->GetFloat(engine::AudioMixer::kMasterVolume, v);
        return v;
    }
    // Writes the three years only, not the labels, so Text1 keeps its old string until an arrow
    // really steps. The years must stay consecutive, with Number2 in the middle as the chosen one.
    void Years(int first) {
        gen->Number1 = first;
        gen->Number2 = first + 1;
        gen->Number3 = first + 2;
    }
};

TEST_F(AgeGate, TheYearsStartWithinTheArrowsSoEveryReachableAgeIsOneOrMore) {
    OpenAtTheQuestion();
    EXPECT_GE(gen->SadasnjaGodina, 2017);
    EXPECT_GE(gen->Number1, 1899);
    EXPECT_LE(gen->Number3, 2017);
    EXPECT_EQ(gen->Text2->text, std::to_string(gen->Number2));
    // The middle year can go no higher than one below the latest. With a present year of 2017 and
    // years 2015, 2016 and 2017, the youngest reachable age is 2017 - 2016 = 1.
    EXPECT_GE(gen->SadasnjaGodina - (AgeGenerator::kLatestYear - 1), 1);
}

TEST_F(AgeGate, TheArrowsSoundAndStopAtTheirBounds) {
    OpenAtTheQuestion();
    struct Case {
        const char* button;
        int first;       // Number1 before
        int firstAfter;  // Number1 after
        std::size_t curtains;
    };
    // The down arrow moves to later years and the up arrow to earlier ones. From 2014 a step gives
    // 2015 to 2017, the top; from 2015 nothing moves. From 1900 a step gives 1899, the bottom. The
    // curtain sound belongs to the up arrow alone, and it plays at the bound too.
    for (const Case c : {Case{"AgeDownArrow", 2015, 2015, 0}, Case{"AgeDownArrow", 2014, 2015, 0}, Case{"AgeUpArrow", 1899, 1899, 1},
                         Case{"AgeUpArrow", 1900, 1899, 1}}) {
        Years(c.first);
        const std::size_t boings = Boings(), curtains = Curtains();
        Press(c.button);
        EXPECT_EQ(gen->Number1, c.firstAfter) << c.button << " " << c.first;
        EXPECT_EQ(gen->Number3, c.firstAfter + 2);
        // At a bound no label is rewritten, and Years left the labels alone, so the text says
        // nothing there.
        if (c.firstAfter != c.first) {
            EXPECT_EQ(gen->Text1->text, std::to_string(c.firstAfter));
        }
        EXPECT_EQ(Boings(), boings + 1);
        EXPECT_EQ(Curtains(), curtains + c.curtains);
    }
}

TEST_F(AgeGate, OkStoresTheAgeAndClosesOnlyAtZeroOrMore) {
    struct Case {
        int middleFromNow;  // Number2 - SadasnjaGodina
        bool open;
    };
    // Number2 one year ahead gives age -1, which is stored but leaves the panel open. Age 0 is the
    // lowest that closes it, and -10 stands for an ordinary age of 10.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{-10, false}}) {
        // Each case gets its own house. gtest also runs SetUp before the body and TearDown after
        // it, so the fixture has to bear either one twice in a row.
        SetUp();
        OpenAtTheQuestion();
        // Child mode and Age1 start at 1 so that the drop to 0 on closing shows, and so does their
        // staying put when the panel remains open.
        PlayerPrefs::SetInt(PrefKeys::kChildMode, 1);
        room->Age1 = 1;
        // Years takes the first year, hence the -1. With a present year of 2024 and -10 the years
        // are 2013, 2014 and 2015, and the stored age is 2024 - 2014 = 10.
        Years(gen->SadasnjaGodina + c.middleFromNow - 1);
        Press("AgeOK");
        // The fallback 99 matches no case, so an age that was never stored fails here.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kAgeKolko, 99), -c.middleFromNow);
        EXPECT_EQ(gen->Granica, -c.middleFromNow);
        ASSERT_FALSE(host->TakeCalls().empty());
        EXPECT_EQ(Shown(room->Age), c.open) << c.middleFromNow;
        EXPECT_EQ(room->Age1, c.open ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kChildMode, -1), c.open ? 1 : 0);
        if (!c.open) {
            EXPECT_FLOAT_EQ(Volume(), -3.9f);
        }
        TearDown();
    }
}

TEST_F(AgeGate, YesTurnsChildModeOnWithoutTheVolumeAndNoTurnsItOff) {
    OpenAtTheQuestion();
    // Starting from -80 shows that Yes leaves the volume alone; the same value then lets No's
    // change to -3.9 be seen.
    room->mixer->SetFloat(engine::AudioMixer::kMasterVolume, -80.f);
    Press("AgeYes");
    EXPECT_FALSE(Shown(room->Age));
    EXPECT_EQ(room->Age1, 1);
    EXPECT_EQ(gen->ChildMode, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kChildMode, -1), 1);
    EXPECT_FLOAT_EQ(Volume(), -80.f);
    room->AgeGeneratorSoba->SetActive(true);  // the answer moved the tutorial on to the island
    room->Age->SetActive(true);
    Press("AgeNo");
    EXPECT_EQ(room->Age1, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kChildMode, -1), 0);
    EXPECT_FLOAT_EQ(Volume(), -3.9f);
}

TEST_F(AgeGate, AnAnswerStartsThePetOnlyWhileTheTutorialRuns) {
    for (const bool done : {false, true}) {
        SetUp();
        OpenAtTheQuestion(done);
        Press("AgeNo");
        Frame();
        // One comparison checks both ways: with the tutorial running the state must be Pocetno,
        // and with it done the state must be something else.
        EXPECT_EQ(State() == "Pocetno", !done) << done;
        EXPECT_FALSE(Shown(room->Age));
        TearDown();
    }
}

// The wheel form, on its own.
class Wheel : public testkit::EngineTest {
protected:
    AgePanel* wheel = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        wheel = &engine::GameObject::Create("AgePanel")->AddComponent<AgePanel>();
    }
    // Feeds the global input and calls the panel's handlers by hand with the same positions, a
    // frame apart, so both sources agree whichever one the wheel reads. The release goes through
    // the input only.
    void Drag(float fromY, float toY) {
        engine::Input::PushPointerDown({500, fromY});
        Frame();
        engine::PointerEvent e;
        e.position = {500, fromY};
        wheel->OnPointerDown(e);
        engine::Input::PushPointerMove({500, toY});
        Frame();
        e.position = {500, toY};
        wheel->OnDrag(e);
        engine::Input::PushPointerUp({500, toY});
        Frame();
    }
};

TEST_F(Wheel, StepsOnlyBeyondTwentyPixelsAndWithinItsYears) {
    struct Case {
        int middle;
        float fromY, toY;
        int after;
    };
    // A move of 20 pixels does nothing and 21 makes one step, upwards to a later year and
    // downwards to an earlier one. A drag of 100 still steps once. The middle year itself may
    // reach 2017 and 1950, and stays there when dragged further.
    for (const Case c : {Case{2002, 500, 520, 2002}, Case{2002, 500, 521, 2003}, Case{2002, 500, 479, 2001},
                         Case{2017, 500, 600, 2017}, Case{2016, 500, 600, 2017}, Case{1950, 600, 500, 1950},
                         Case{1951, 600, 500, 1950}}) {
        wheel->Gore = c.middle - 1;
        wheel->Sredina = c.middle;
        wheel->Dole = c.middle + 1;
        Drag(c.fromY, c.toY);
        EXPECT_EQ(wheel->Sredina, c.after) << c.middle << " " << c.toY - c.fromY;
        EXPECT_EQ(wheel->Gore, c.after - 1);
    }
}

// A wheel nobody has turned has 2002 in the middle. OK stores that year as it is, where the arrow
// form stores an age under the same key.
TEST_F(Wheel, OkStoresTheYearItselfAndTurnsChildModeOff) {
    engine::PlayerPrefs::SetInt(PrefKeys::kChildMode, 1);
    wheel->OkButton();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kAgeKolko, 0), 2002);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kChildMode, -1), 0);
}

} // namespace
