// The plots' growth timers: the picture bands, the countdown, loading the saved timers and
// the plots' names after planting.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "base/LoaderFlags.h"
#include "base/SceneIndex.h"
#include "engine/time/DeviceClock.h"
#include "support/HouseFixture.h"
#include "tests/field/FieldFixture.h"

namespace {

using namespace fieldtest;

// Follows a plot's timer through growing, saving, loading and time away. Grow or the prefs set a
// state, then the running house or a direct call to TimerDzak changes it, and the timer, picture
// and prefs are compared. A planted plot runs from 121 down to 0, while 122 stands for an empty
// one and does not count. The sack's name decides which of the two a plot is and also which
// pictures it gets, so names and timers have to agree. The second fixture checks the same timers
// from the house's start.
class Timers : public FieldTest {
protected:
    static std::shared_ptr<engine::Sprite> Picture(const std::string& folder, const std::string& id) {
        return engine::SpriteLibrary::Load(folder + id);
    }
    static std::shared_ptr<engine::Sprite> CropPicture(int number) {
        return Crop(number)->GetComponent<engine::SpriteRenderer>()->sprite;
    }
};

TEST_F(Timers, ThePictureBandsChangeAt79And39) {
    struct Band {
        int timer;
        const char* folder;  // none: the picture stays
    };
    // 120 to 81 is the young picture, 79 to 41 the middle one, 39 and below the ripe one. At 121,
    // 80 and 40 no folder is returned, so the plot keeps what it shows.
    for (const Band& b : {Band{121, nullptr}, Band{120, "Njiva/0/"}, Band{81, "Njiva/0/"}, Band{80, nullptr}, Band{79, "Njiva/1/"},
                          Band{41, "Njiva/1/"}, Band{40, nullptr}, Band{39, "Njiva/2/"}, Band{0, "Njiva/2/"}, Band{-5, "Njiva/2/"}}) {
        const char* f = TimerDzak::BandFolder(b.timer);
        EXPECT_EQ(f ? std::string(f) : "", b.folder ? std::string(b.folder) : "") << b.timer;
    }
}

TEST_F(Timers, APlantedPlotRipensStepByStepAndAnEmptyOneNeverCounts) {
    Grow(1, kCarrot, 121);
    // 42 steps take 121 to 79, the first value of the middle band; the extra 0.05 s makes sure the
    // last step has happened.
    Seconds(42.05);  // the first step comes a second after the start
    EXPECT_EQ(timer().NjivaFood[0], 79);
    EXPECT_EQ(CropPicture(1), Picture("Njiva/1/", kCarrot));
    EXPECT_EQ(IntPref("Vreme0"), 79);
    Seconds(40);
    EXPECT_EQ(timer().NjivaFood[0], 39);
    EXPECT_EQ(CropPicture(1), Picture("Njiva/2/", kCarrot));
    // 39 - 45 would be -6, but the count stops at 0.
    Seconds(45);
    EXPECT_EQ(timer().NjivaFood[0], 0);
    EXPECT_EQ(IntPref("Vreme0"), 0);
    // -1 is the fallback of IntPref, so it stands for an absent key.
    EXPECT_EQ(IntPref("Vreme1"), -1);  // never written: the empty plot is not counted
    EXPECT_EQ(timer().NjivaFood[1], 122);
    Crop(1)->GetComponent<engine::SpriteRenderer>()->sprite = nullptr;
    Seconds(1);
    EXPECT_EQ(CropPicture(1), Picture("Njiva/2/", kCarrot));  // each step shows the ripe crop again
}

TEST_F(Timers, AMissingLaterPictureKeepsThePlotsPicture) {
    const std::string odd = "dzak-vegetables-8-Samo";
    auto young = engine::Sprite::Create(Picture("Njiva/0/", kCarrot)->texture());
    young->SetName(odd);
    engine::SpriteLibrary::Register("Njiva/0/" + odd, young);
    // The timer starts at 80, which has no folder, and 79, 78 and 77 then each ask for the middle
    // picture; the log still holds the message once.
    Grow(2, odd, 80);
    Seconds(3.05);
    EXPECT_EQ(timer().NjivaFood[1], 77);
    EXPECT_EQ(CropPicture(2), young);
    EXPECT_EQ(engine::Log::Count("crop picture missing, the plot keeps its picture: Njiva/1/" + odd), 1u);
}

TEST_F(Timers, LoadingClampsAPlantedPlotAndEmptiesOneWithoutASack) {
    struct Stored {
        const char* what;
        const char* id;
        int stored;
        int loaded;
        bool logged;
    };
    // A planted plot is held to 0..121 and the correction is logged. Without a sack the stored 40
    // is dropped for 122, and that is not logged.
    for (const Stored& s : {Stored{"growing", kCarrot, 100, 100, false}, Stored{"garbage", kCarrot, 99999, 121, true},
                            Stored{"below ripe", kCarrot, -7, 0, true}, Stored{"no sack", "", 40, 122, false}}) {
        SCOPED_TRACE(s.what);
        engine::Log::Clear();
        engine::PlayerPrefs::SetInt("Vreme0", s.stored);
        engine::PlayerPrefs::SetString("0Ime", s.id);
        // Names are loaded before timers because the timer's range depends on whether the plot has
        // a sack; in the other order the previous case's name would decide.
        timer().LoadString();
        timer().Load();
        EXPECT_EQ(timer().NjivaFood[0], s.loaded);
        EXPECT_EQ(engine::Log::Contains("plot timer out of range: Vreme0 = " + std::to_string(s.stored)), s.logged);
    }
}

TEST_F(Timers, TimeAwayComesOffThePlantedPlotsOnly) {
    Grow(1, kCarrot, 100);
    Grow(2, kCarrot, 100);
    Grow(3, "", 122);
    timer().TakeAway(30);
    EXPECT_EQ(timer().NjivaFood[0], 70);
    timer().TakeAway(-500);  // the clock set back
    EXPECT_EQ(timer().NjivaFood[0], 70);
    // 2^40 does not fit in 32 bits, so cutting it to an int would lose the time away; the planted
    // plots must end at 0 while the empty one stays at 122.
    timer().TakeAway(std::int64_t{1} << 40);
    EXPECT_EQ(timer().NjivaFood[0], 0);
    EXPECT_EQ(timer().NjivaFood[1], 0);
    EXPECT_EQ(timer().NjivaFood[2], 122);
}

TEST_F(Timers, CheckForNjivasNeverClearsAPlantedPlot) {
    // A picture without a name counts as just planted: the name is read from the picture, the
    // timer starts at 121, and both are saved.
    SpritePicture::Set(Crop(4), Picture("Njiva/0/", kApple));
    Grow(5, kCarrot, 60);
    Crop(5)->GetComponent<engine::SpriteRenderer>()->sprite = nullptr;  // its picture failed to load
    // With nothing planted, the leftover 50 is put back to 122.
    timer().NjivaFood[6] = 50;  // neither picture nor sack
    timer().CheckForNjivas();
    EXPECT_EQ(timer().ImenaNJiva[3], kApple);
    EXPECT_EQ(timer().NjivaFood[3], 121);
    EXPECT_EQ(IntPref("Vreme3"), 121);
    EXPECT_EQ(Pref("3Ime"), kApple);
    EXPECT_EQ(timer().ImenaNJiva[4], kCarrot);
    EXPECT_EQ(timer().NjivaFood[4], 60);
    EXPECT_EQ(timer().NjivaFood[6], 122);
}

} // namespace

namespace {

using engine::PlayerPrefs;

// The house started with a plot saved at 100 and the pet's meters saved `away` seconds ago.
class TimersAtStart : public testkit::HouseTest {
protected:
    void TearDown() override {
        // The flag is static and would outlive this test, so it is lowered for whichever test
        // comes next.
        LoadingFlags::isFocus1 = false;
        testkit::HouseTest::TearDown();
    }
    int LoadedAfter(int away, bool tutorialDone) {
        constexpr std::int64_t kNow = 1'800'000'000;
        engine::DeviceClock::Set(kNow);
        // Set but not cleared, so the tutorial case relies on the prefs having been wiped after
        // the case before it.
        if (tutorialDone) PlayerPrefs::SetInt("firstLaunch", 1);
        PlayerPrefs::SetInt("timeOnSave", static_cast<int>(kNow - away));
        PlayerPrefs::SetInt("Vreme0", 100);
        PlayerPrefs::SetString("0Ime", fieldtest::kCarrot);
        LoadingFlags::isFocus1 = true;  // as after the boot scene
        OpenHouse();
        Seconds(0.5);  // the pet's catch-up comes 0.1 s after the start, the first count 1 s
        return Managers::DzakTimer->NjivaFood[0];
    }
};

TEST_F(TimersAtStart, ThePetsTimeAwayComesOffOnceAfterTheTutorial) {
    struct Case {
        const char* what;
        int away;
        bool tutorialDone;
        int loaded;
    };
    // 100 - 30 = 70, and 100 - 500 stops at 0. A save 1000 s ahead of the clock takes nothing off,
    // nor does time away during the tutorial.
    for (const Case& c : {Case{"away 30 s", 30, true, 70}, Case{"away 500 s", 500, true, 0},
                          Case{"the clock set back", -1000, true, 100}, Case{"during the tutorial", 30, false, 100}}) {
        EXPECT_EQ(LoadedAfter(c.away, c.tutorialDone), c.loaded) << c.what;
        // The house is left before the prefs are wiped, because leaving writes to them and would
        // otherwise carry values into the next case.
        OpenScene(SceneIndex::k2048);  // the house left saves its own times
        PlayerPrefs::DeleteAll();
    }
}

} // namespace
