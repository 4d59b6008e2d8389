// Finishing a growing plot at once: by a watched "HranaUbrzaj" video (paid by the field
// timers when the advert manager reports it) or for 2 diamonds on the plot's panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "field/GasiPanelTime.h"
#include "tests/field/FieldFixture.h"

namespace {

using namespace fieldtest;

class SpeedUp : public FieldTest {
protected:
    void TearDown() override {
        // The plot number is static and outlives the fixture, so it is put back for the next test.
        GasiPanelTime::VremeReklama = 0;
        FieldTest::TearDown();
    }
    // Panels are numbered from 1 here, while the timers, the saved keys and the advert's plot
    // number count from 0: Panel(2) belongs to NjivaFood[1] and "Vreme1".
    engine::GameObject* Panel(int number) { return timer().PaneliNjiva[static_cast<std::size_t>(number - 1)]; }
};

// One row serves both ways of paying. The last field tells whether the plot is finished, which
// also decides whether its panel closes.
struct Case {
    const char* what;
    const char* id;
    int timer;
    bool finished;
};
// Timers of 1, 60 and 121 count as growing. The values just outside, 0 for ripe and 122 for empty,
// must be refused.
constexpr Case kCases[] = {
    {"growing", kCarrot, 60, true},
    {"just planted", kCarrot, 121, true},
    {"one second left", kCarrot, 1, true},
    {"ripe", kCarrot, 0, false},
    {"empty", "", 122, false},
};

TEST_F(SpeedUp, AVideoFinishesOnlyAGrowingPlot) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The log is searched for a message that must be absent in some cases, so an earlier
        // case's message may not linger.
        engine::Log::Clear();
        Grow(2, c.id, c.timer);
        // The saved timer is set by hand to match the running one, so a refused case can show that
        // the stored value is left alone too.
        engine::PlayerPrefs::SetInt("Vreme1", c.timer);
        Panel(2)->SetActive(true);
        GasiPanelTime::VremeReklama = 1;
        const int flushes = engine::PlayerPrefs::flushCount();
        WatchVideo("HranaUbrzaj");
        EXPECT_EQ(timer().NjivaFood[1], c.finished ? 0 : c.timer);
        EXPECT_EQ(IntPref("Vreme1"), c.finished ? 0 : c.timer);
        EXPECT_EQ(Panel(2)->activeSelf(), !c.finished);
        if (c.finished) {
            EXPECT_GT(engine::PlayerPrefs::flushCount(), flushes);
        }
        EXPECT_EQ(engine::Log::Contains("video speed-up for no growing plot: 1"), !c.finished);
    }
    // Numbers that match no plot get the same message as a plot that is not growing.
    for (int plot : {99, -1}) {
        GasiPanelTime::VremeReklama = plot;
        WatchVideo("HranaUbrzaj");
        EXPECT_TRUE(engine::Log::Contains("video speed-up for no growing plot: " + std::to_string(plot)));
    }
}

TEST_F(SpeedUp, TwoDiamondsFinishOnlyAGrowingPlot) {
    GasiPanelTime& panel = *Panel(3)->GetComponent<GasiPanelTime>();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Grow(3, c.id, c.timer);
        // Exactly the price: a finished plot leaves 0 diamonds, and a refused one must leave both,
        // so nothing is charged for a ripe or empty plot.
        SetDiamonds(2);
        Panel(3)->SetActive(true);
        panel.KupiDijamant();
        EXPECT_EQ(Managers::Diamant->value, c.finished ? 0 : 2);
        EXPECT_EQ(timer().NjivaFood[2], c.finished ? 0 : c.timer);
        if (c.finished) {
            EXPECT_EQ(IntPref("Vreme2"), 0);
        }
        EXPECT_EQ(Panel(3)->activeSelf(), !c.finished);
    }
    // A growing plot with one diamond too few: the error sounds, and neither the diamond nor the
    // timer changes.
    Grow(3, kCarrot, 50);
    SetDiamonds(1);
    panel.KupiDijamant();
    EXPECT_EQ(LastUiSound(), "Error");
    EXPECT_EQ(Managers::Diamant->value, 1);
    EXPECT_EQ(timer().NjivaFood[2], 50);
}

TEST_F(SpeedUp, ThePanelOffersTheVideoOnlyWhileOneIsReady) {
    GasiPanelTime& panel = *Panel(1)->GetComponent<GasiPanelTime>();
    Object("NjivaObject")->SetActive(true);
    Grow(1, kCarrot, 77);
    for (bool ready : {true, false}) {
        adsKovo::IMA_rewardVideo = ready;
        // Switching the panel off and on makes it open afresh, so it picks up the readiness just
        // set. One of the two offers shows at a time: the video if ready, otherwise the diamonds.
        Panel(1)->SetActive(false);
        Panel(1)->SetActive(true);
        EXPECT_EQ(panel.Video->activeSelf(), ready);
        EXPECT_EQ(panel.Diamant->activeSelf(), !ready);
        EXPECT_EQ(panel.Vreme->text, "77");
    }
    panel.GledajVideo();
    EXPECT_EQ(GasiPanelTime::VremeReklama, 0);
}

} // namespace
