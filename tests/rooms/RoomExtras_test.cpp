// The room controller's extras in the house: the rate prompt counted over the house's loads,
// the share and like rewards, the gift poll, the sleep drink's panel and the loader's
// pending entrance.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/AppLinks.h"
#include "core/DiamantDisplay.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPress.h"
#include "host/ads/adsKovo.h"
#include "support/RoomsFixture.h"

using engine::PlayerPrefs;

namespace {

// Drives the room controller through whole openings of the house and button presses, then compares
// stored keys, shown panels and the pet's place and state with what each step should leave. A case
// writes its keys first, since the house reads them while it opens, then presses buttons by name
// and lets game time run. Balance, stored keys and the host's call list are the shared evidence.
// The static flags for the reward video and the pending entrance outlive a test, so the tear-down
// clears them before the base fixture's own.
class RoomExtras : public testkit::RoomsTest {
protected:
    void TearDown() override {
        adsKovo::IMA_rewardVideo = false;
        LoadingFlags::mase = false;
        RoomsTest::TearDown();
    }
    // The assertions here end this helper alone: after a missing button the calling test goes on,
    // with the failure recorded.
    void Press(const char* name) {
        engine::GameObject* o = engine::GameObject::FindAny(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(engine::UiPress(*o)) << name;
    }
    // Taking the calls empties the host's list, so a count covers what came since the last take.
    // Tests that want one press alone take the list just before it.
    int Calls(const char* method) {
        int n = 0;
        for (const auto& c : host->TakeCalls()) n += c.method == method;
        return n;
    }
    // -100 marks a missing key, as the counter itself can be zero or negative.
    static int Starts() { return PlayerPrefs::GetInt(PrefKeys::kTotalStarts, -100); }
    int Diamonds() const { return Managers::Diamant->value; }
};

// --- The rate prompt -------------------------------------------------------------------------

TEST_F(RoomExtras, TheRatePromptComesOnTheThirdLoadThenEveryThirdWithThePetParked) {
    // Each row is one load: the counter goes 1, 2, and at 3 the prompt shows and 0 is stored, so
    // the fourth load starts the cycle again.
    const struct {
        bool shown;
        int stored;
    } loads[] = {{false, 1}, {false, 2}, {true, 0}, {false, 1}, {false, 2}, {true, 0}};
    int load = 0;
    for (const auto& want : loads) {
        SCOPED_TRACE(++load);
        // The counter has to be flushed on each load, or an app killed early would lose loads.
        const int flushes = PlayerPrefs::flushCount();
        Open();
        EXPECT_EQ(Shown(room->rateMenu), want.shown);
        EXPECT_EQ(Starts(), want.stored);
        EXPECT_GT(PlayerPrefs::flushCount(), flushes);
        if (want.shown) {
            EXPECT_EQ(PetAt(), room->PausePosition);
            EXPECT_EQ(State(), "Settings");
            bool clip = false;
            for (const auto& played : room->GlobalAudioSource->playLog()) clip |= played.clip == "NextItem";
            EXPECT_TRUE(clip);
        }
    }
}

TEST_F(RoomExtras, LaterPutsThePromptOffToTheFifthLoadAfter) {
    // With 2 stored, the next opening is the third load and shows the prompt.
    PlayerPrefs::SetInt(PrefKeys::kTotalStarts, 2);
    Open();
    ASSERT_TRUE(Shown(room->rateMenu));
    Press("RateLater");
    EXPECT_FALSE(Shown(room->rateMenu));
    EXPECT_EQ(Starts(), -2);
    EXPECT_EQ(PetAt(), room->CharacterLivingRoomPostion);
    // From -2 the five loads count -1, 0, 1, 2, 3, so the prompt is due at the fifth and not
    // before.
    for (int load = 1; load <= 5; ++load) {
        Open();
        EXPECT_EQ(Shown(room->rateMenu), load == 5) << load;
    }
}

TEST_F(RoomExtras, RatingOrDecliningEndsThePromptForGoodAndAFailedRatingKeepsItOpen) {
    struct Case {
        const char* button;
        const char* key;
        bool hostFails;
        int rateCalls;
    };
    // In the last row the host fails the rating, which must leave the prompt open and the key
    // unset: a rating counts once the host has taken it.
    for (const Case& c : {Case{"Rate", "rated", false, 1}, Case{"DontRate", "dontRate", false, 0},
                          Case{"Rate", "rated", true, 1}}) {
        SCOPED_TRACE(std::string(c.button) + (c.hostFails ? " failing" : ""));
        // The row before may have ended the prompt for good, which would keep it from showing
        // here.
        PlayerPrefs::DeleteAll();
        host->FailCalls("Rate", c.hostFails);
        PlayerPrefs::SetInt(PrefKeys::kTotalStarts, 2);
        Open();
        ASSERT_TRUE(Shown(room->rateMenu));
        host->TakeCalls();
        Press(c.button);
        EXPECT_EQ(Calls("Rate"), c.rateCalls);
        EXPECT_EQ(Shown(room->rateMenu), c.hostFails);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.hostFails ? 0 : 1);
        if (c.hostFails) continue;
        // The counter is no longer read or written.
        PlayerPrefs::SetInt(PrefKeys::kTotalStarts, 7);
        // Two loads would take 7 to 9 if the counter still ran.
        Open();
        Open();
        EXPECT_FALSE(Shown(room->rateMenu));
        EXPECT_EQ(Starts(), 7);
    }
}

TEST_F(RoomExtras, TheRateButtonOpensThePromptAndOddCountsNeitherOverflowNorBreakIt) {
    // Adding one to INT_MAX overflows a signed int, which is undefined in C++; this count must
    // still show the prompt and go back to 0.
    PlayerPrefs::SetInt(PrefKeys::kTotalStarts, INT_MAX);
    Open();
    EXPECT_TRUE(Shown(room->rateMenu));
    EXPECT_EQ(Starts(), 0);
    Press("DontRate");
    // Declining has ended the prompt, so its key is removed to let the next load count again.
    PlayerPrefs::DeleteKey(PrefKeys::kDontRate);
    // A count that is not a number reads as none, with the store's line.
    PlayerPrefs::SetString(PrefKeys::kTotalStarts, "three");
    Open();
    EXPECT_FALSE(Shown(room->rateMenu));
    EXPECT_EQ(Starts(), 1);
    EXPECT_TRUE(engine::Log::Contains("\"totalStarts\" holds string"));
    room->SettingsSoba->SetActive(true);
    // The button opens the prompt whatever the count: 1 is stored here, two loads short.
    Press("OtvoriRate");
    EXPECT_TRUE(Shown(room->rateMenu));
    Seconds(0.2);
    EXPECT_EQ(PetAt(), room->PausePosition);
}

// --- Share and like --------------------------------------------------------------------------

// The reward is credited at the tap in the write that marks it; what follows only shows it.
TEST_F(RoomExtras, AShareOrLikePaysOnceAtTheTapWhateverFollows) {
    struct Case {
        const char* button;
        const char* key;
        int storedBefore;  // 1: already done here or in the colouring book
        bool hostFails;
        int childMode;
        int paid;
    };
    // A share pays 5, in child mode too, and a like pays 9, unless the key already holds 1 or the
    // host fails the share. From 40 the balance ends at 45, 49 or 40.
    for (const Case& c : {Case{"share_Adroid", "shared", 0, false, 0, 5}, Case{"share_Adroid", "shared", 0, false, 1, 5},
                          Case{"share_Adroid", "shared", 1, false, 0, 0}, Case{"share_Adroid", "shared", 0, true, 0, 0},
                          Case{"Like", "liked", 0, false, 0, 9}, Case{"Like", "liked", 1, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.button << " before " << c.storedBefore << " fails " << c.hostFails
                                        << " child " << c.childMode);
        PlayerPrefs::DeleteAll();
        host->FailCalls("Share", c.hostFails);
        PlayerPrefs::SetInt(c.key, c.storedBefore);
        PlayerPrefs::SetInt(PrefKeys::kChildMode, c.childMode);
        PlayerPrefs::SetInt(PrefKeys::kDiamant, 40);
        Open();
        room->SettingsSoba->SetActive(true);
        host->TakeCalls();
        // The list of opened pages grows across the rows, so each row compares with its own
        // starting size.
        const std::size_t urls = engine::Application::openedUrls().size();
        const int flushes = PlayerPrefs::flushCount();
        Press(c.button);
        if (std::string(c.button) == "Like")
            EXPECT_EQ(engine::Application::openedUrls().back(), AppLinks::kSocialPage);
        else
            EXPECT_EQ(Calls("Share"), 1) << "the host is asked every time";
        // The comparison adds 1 for a like and 0 for a share; the page opens even when the like
        // was paid before.
        EXPECT_EQ(engine::Application::openedUrls().size(), urls + (std::string(c.button) == "Like"));
        EXPECT_EQ(Diamonds(), 40 + c.paid);
        // No time has passed since the tap, so a balance saved only with the later panel would
        // fail here.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamant), 40 + c.paid);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.hostFails ? 0 : 1);
        if (c.hostFails) {
            EXPECT_EQ(PlayerPrefs::flushCount(), flushes) << "nothing written";
        }
        // The reward shows in the living room 1.5 s later and pays nothing more.
        Seconds(3.5);
        EXPECT_EQ(Shown(room->PareLikeShare), c.paid > 0);
        EXPECT_EQ(Diamonds(), 40 + c.paid);
        if (c.paid == 0) continue;
        // The panel names the amount of this reward, not the new balance.
        EXPECT_EQ(room->kolkoDiamonds->text, std::to_string(c.paid));
        EXPECT_TRUE(Shown(room->livingRoom));
        EXPECT_EQ(PetAt(), room->PausePosition);
        EXPECT_EQ(State(), "Arrangment");
        Press("ClosePareDaje");
        Frame();
        EXPECT_FALSE(Shown(room->PareLikeShare));
        EXPECT_EQ(PetAt(), room->CharacterLivingRoomPostion);
        EXPECT_EQ(State(), "Idle");
    }
}

TEST_F(RoomExtras, ASecondTapOrLeavingTheHouseBeforeTheRewardShowsLosesAndDoublesNothing) {
    PlayerPrefs::SetInt(PrefKeys::kDiamant, 40);
    Open();
    room->SettingsSoba->SetActive(true);
    // The first tap pays and sets the key. The second, 1 s later, finds it set, so 40 becomes 45
    // and not 50.
    Press("share_Adroid");
    Seconds(1.0);
    room->SettingsSoba->SetActive(true);
    Press("share_Adroid");
    EXPECT_EQ(Diamonds(), 45);
    // The house is left within the 3 s: the saved balance already holds the diamonds.
    OpenScene(SceneIndex::kCarGame);
    // With the 1 s before, 4 s have passed since the first tap, so a payment tied to the panel
    // would have come by now.
    Seconds(3.0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamant), 45);
    Open();
    EXPECT_EQ(Diamonds(), 45);
    EXPECT_FALSE(Shown(room->PareLikeShare));
}

// --- The gift poll, the sleep drink's panel, the loader's entrance ---------------------------

TEST_F(RoomExtras, TheGiftIconFollowsTheVideoEveryFiveSecondsOnlyInTheLivingRoomOutsideTheModes) {
    Open();  // 0.2 s after the house's creation
    adsKovo::IMA_rewardVideo = true;
    room->Gift->SetActive(false);
    // The poll falls at 5 s from the house's creation: 0.2 + 4.7 is 4.9, just short, and the next
    // 0.2 s passes it.
    Seconds(4.7);
    EXPECT_FALSE(Shown(room->Gift));
    Seconds(0.2);
    EXPECT_TRUE(Shown(room->Gift));
    adsKovo::IMA_rewardVideo = false;
    // Without a video a poll would hide the icon, so an icon that stays shows that the mode held
    // the poll back.
    Managers::Wardrobe->isActiveWarderobe = true;
    Seconds(5.0);
    EXPECT_TRUE(Shown(room->Gift)) << "wardrobe mode";
    Managers::Wardrobe->isActiveWarderobe = false;
    Managers::Arrangement->isActiveArrangment = true;
    Seconds(5.0);
    EXPECT_TRUE(Shown(room->Gift)) << "arrangement mode";
    Managers::Arrangement->isActiveArrangment = false;
    room->goToKitchen();
    room->Gift->SetActive(true);
    Seconds(5.0);
    // activeSelf reads the icon's own flag whatever its parents show, so a hidden living room
    // can't blur the result.
    EXPECT_TRUE(room->Gift->activeSelf()) << "kitchen";
    room->goToLivingRoom();
    Seconds(5.0);
    EXPECT_FALSE(room->Gift->activeSelf());
}

TEST_F(RoomExtras, ThePendingEntranceWaitsOutsideTheBedroom) {
    Open();
    // Set after the opening, so that the calls below are the ones that meet the flag.
    LoadingFlags::mase = true;
    room->goToBedRoom();
    room->MaseInterstitial();
    EXPECT_TRUE(LoadingFlags::mase);
    room->goToLivingRoom();
    // This call goes by name, so renaming the method would break it without a compile error.
    room->gameObject().SendMessage("MaseInterstitial");
    Frame();
    EXPECT_FALSE(LoadingFlags::mase);
    EXPECT_EQ(State(), "ulaz");
}

} // namespace
