#include <gtest/gtest.h>

#include "ColouringFixture.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

using engine::Application;
using engine::Color;
using engine::Color32;
using engine::PlayerPrefs;
using engine::StandInHost;
using Calls = std::vector<engine::StandInHost::RecordedCall>;

namespace {

class Sharing : public ColouringTest {
protected:
    // The gallery's edit of picture 6 (all blue) shown in the post-effect window.
    void ShowStoredPicture() {
        // Stored before the app starts, so the gallery has it to show. The object name pressed
        // below is made from the same two numbers, picture 6 and edit 0.
        PutEdit(6, 0, Painted(Color::blue()));
        StartPastSplash();
        Press("GalleryButton");
        Press("6coloringPictureedit0");
        Press("shareButton");
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_TRUE(Shown("postEffWindow"));
    }
    static engine::Vector2 PanelAt() { return engine::RectTransform::Of(*Object("PicturePanel")).anchoredPosition(); }
};

// The side is the screen's width and the lower edge is half the remaining height less one: (1920 -
// 1080) / 2 - 1 = 419, and (1280 - 720) / 2 - 1 = 279.
TEST_F(Sharing, TheDeviceSaveReadsTheSquareAroundTheScreensMiddle) {
    EXPECT_EQ(MainColoringScript::CaptureSquare(1080, 1920), (MainColoringScript::Square{0, 419, 1080}));
    EXPECT_EQ(MainColoringScript::CaptureSquare(720, 1280), (MainColoringScript::Square{0, 279, 720}));
}

TEST_F(Sharing, TheDeviceSaveStoresThePictureAloneAndShowsThePopUp) {
    auto host = OnDevice();
    ShowStoredPicture();
    // Throws away the calls made while starting and opening, so that the list compared below holds
    // those of the save alone.
    host->TakeCalls();
    const engine::Vector2 panelWas = PanelAt();
    // The press only sets the scene: the watermark appears and the panel moves to the middle. The
    // capture happens in the following frame, which also undoes both changes.
    Press("SaveToDeviceButton");
    EXPECT_TRUE(Shown("waterMark"));
    EXPECT_EQ(PanelAt(), engine::Vector2(0, 0)) << "centred for the frame that is read";
    Frame();
    EXPECT_FALSE(Shown("waterMark"));
    EXPECT_EQ(PanelAt(), panelWas);
    EXPECT_EQ(host->TakeCalls(), (Calls{{"createDirectoryAndSaveFile",
                                         {"gallerySave/6coloringPictureedit0.png", "6coloringPictureedit0"}}}));
    const engine::Texture2D shot = Decoded(saves / "gallerySave" / "6coloringPictureedit0.png");
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1080);
    const auto at = [&](int x, int y) { return shot.GetPixels32()[static_cast<std::size_t>(y * 1080 + x)]; };
    EXPECT_EQ(at(540, 540), Color32(0, 0, 255, 255)) << "the picture fills the square";
    EXPECT_EQ(at(5, 1070), Color32(0, 0, 255, 255));
    // The square starts at screen row 419 and the centred picture at 420, so row 0 of the shot
    // still shows what lies beneath the picture.
    EXPECT_NE(at(540, 0), Color32(0, 0, 255, 255)) << "the row below the picture";
    EXPECT_TRUE(Shown("imgSavedPopup"));
    // The pop-up is still there after 2 seconds and gone by 2.15, which leaves a margin for the
    // frame in which it closes.
    Seconds(2.0);
    EXPECT_TRUE(Shown("imgSavedPopup"));
    Seconds(0.15);
    EXPECT_FALSE(Shown("imgSavedPopup"));
}

TEST_F(Sharing, AShareReachesTheHostBeforeTheDeviceSaveAndShowsNoPopUp) {
    auto host = OnDevice();
    ShowStoredPicture();
    for (const char* button : {"ShareMoreButton", "InstagramShareButton", "FacebookShareButton"})
        Object(button)->SetActive(true);
    // Paired by index with the buttons below: the press on one must reach the host under the
    // other.
    const char* methods[] = {"ShareMore", "ShareOnInstagram", "ShareOnFacebook"};
    const char* buttons[] = {"ShareMoreButton", "InstagramShareButton", "FacebookShareButton"};
    for (int i = 0; i < 3; ++i) {
        host->TakeCalls();
        Press(buttons[i]);
        Frames(2);
        // The order in the list matters: the share call comes first, then the save of the same
        // picture.
        EXPECT_EQ(host->TakeCalls(), (Calls{{methods[i], {"6coloringPictureedit0"}},
                                            {"createDirectoryAndSaveFile",
                                             {"gallerySave/6coloringPictureedit0.png", "6coloringPictureedit0"}}}));
        EXPECT_FALSE(Shown("imgSavedPopup"));
        // A share hides the pop-up through this flag, and it must be lowered again afterwards or
        // the next plain save would stay silent too.
        EXPECT_FALSE(shell().hidePopUp);
    }
    Press("SaveToDeviceButton");
    Frame();
    EXPECT_TRUE(Shown("imgSavedPopup")) << "a plain save shows it again";
}

// A host is installed here but without the device set up, so the empty call list shows that the
// app holds its calls back, not that there was nobody to receive them. Sharing and rating then
// store nothing either.
TEST_F(Sharing, OffTheDeviceNothingReachesTheHostButTheSaveStillShowsItsPopUp) {
    auto host = std::make_shared<StandInHost>();
    engine::HostActivity::SetCurrent(host);
    ShowStoredPicture();
    Press("ShareMoreButton");
    Frames(2);
    Press("SaveToDeviceButton");
    Frame();
    shell().ShareThisApp();
    shell().Rate();
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(Shown("imgSavedPopup"));
    EXPECT_EQ(PlayerPrefs::GetInt("shared"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("rated"), 0);
}

TEST_F(Sharing, TheAppsShareLikeAndRatingWriteTheHousesKeys) {
    auto host = OnDevice();
    Start();
    host->TakeCalls();
    shell().ShareThisApp();
    shell().Rate();
    shell().LikeOnFacebook();
    shell().DontRate();
    shell().RateLater();
    // The exact list also shows that liking, declining and postponing make no call to the host.
    EXPECT_EQ(host->TakeCalls(), (Calls{{"Share", {""}}, {"Rate", {""}}}));
    for (const char* key : {"shared", "rated", "liked", "dontRate"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("numberOfStarts"), -2);
    ASSERT_EQ(Application::openedUrls().size(), 1u);
    // A share or rating the host fails is logged and stores nothing: the house's reward stays.
    host->FailCalls("Share", true);
    host->FailCalls("Rate", true);
    // The first half left both at 1, so they go back to 0 to make a wrongly stored success
    // visible.
    PlayerPrefs::SetInt("shared", 0);
    PlayerPrefs::SetInt("rated", 0);
    shell().ShareThisApp();
    shell().Rate();
    EXPECT_TRUE(engine::Log::Contains("host call Share failed: "));
    EXPECT_TRUE(engine::Log::Contains("host call Rate failed: "));
    EXPECT_EQ(PlayerPrefs::GetInt("shared"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("rated"), 0);
}

TEST_F(Sharing, TheFreeOffersLeaveOutWhatWasAlreadyDone) {
    struct Case {
        int liked, shared;
        bool like, share;
    };
    for (const Case& c : {Case{0, 0, true, true}, Case{1, 0, false, true}, Case{1, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.liked << c.shared);
        engine::Engine::Get().Reset();
        // Both keys are written for each case and before the start, since stored values survive
        // the reset and would otherwise come from the case before.
        PlayerPrefs::SetInt("liked", c.liked);
        PlayerPrefs::SetInt("shared", c.shared);
        Start();
        Press("Picture12");
        Seconds(0.1);
        EXPECT_FALSE(Shown("freeOffersMenu"));
        // The menu opens with a delay: still hidden after 0.1 seconds, shown by 0.25.
        Seconds(0.15);
        EXPECT_TRUE(Shown("freeOffersMenu"));
        EXPECT_EQ(Shown("likeOnFaceButton"), c.like);
        EXPECT_EQ(Shown("shareAppButton"), c.share);
        EXPECT_TRUE(Shown("watchVideoButton"));
    }
}

TEST_F(Sharing, UnlockKeepsThePictureOpenWhileIncompleteOnlyHidesTheBadgeForNow) {
    Start();
    Press("Picture13");
    Seconds(0.25);
    Press("likeOnFaceButton");  // a like, and the unlock
    EXPECT_EQ(PlayerPrefs::GetInt("unlocked13"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("liked"), 1);
    // After a like the menu lingers: it is still shown after 0.4 seconds and gone by 0.55. The
    // video button below closes it at once.
    Seconds(0.4);
    EXPECT_TRUE(Shown("freeOffersMenu"));
    Seconds(0.15);
    EXPECT_FALSE(Shown("freeOffersMenu"));
    EXPECT_FALSE(Shown("Picture13/Lock"));
    OpenPicture(13);
    Back();
    Frames(2);

    Press("Picture14");
    Seconds(0.25);
    Press("watchVideoButton");
    EXPECT_FALSE(Shown("freeOffersMenu"));
    EXPECT_FALSE(Shown("Picture14/Lock"));
    // The video path hides the badge on screen but stores no unlock, so the next press on the
    // picture brings the offers back instead of opening it.
    EXPECT_EQ(PlayerPrefs::GetInt("unlocked14"), 0);
    Press("Picture14");
    Seconds(0.25);
    EXPECT_TRUE(Shown("freeOffersMenu")) << "still locked";
    EXPECT_FALSE(Shown("coloringMenu"));

    // Acts as a second start: the stored unlock of picture 13 holds, while picture 14, hidden only
    // on screen, gets its badge back.
    engine::Engine::Get().Reset();
    Start();
    EXPECT_TRUE(Shown("Picture14/Lock")) << "back at the next start";
    EXPECT_FALSE(Shown("Picture13/Lock"));
}

} // namespace
