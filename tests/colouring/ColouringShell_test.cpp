/*
 * Works the colouring scene through its menus, settings and scene changes, and checks what is
 * visible, stored, logged or asked of the host. Preferences and host answers that a test needs are
 * set before Start(), which reads them. Buttons or the back key are then pressed, and frames are
 * stepped until delayed work has run. TakeCalls() empties the host's record as it returns it, so
 * taking it before an action separates start-up calls from those under test.
 */
#include <gtest/gtest.h>

#include "ColouringFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

using engine::Application;
using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;
using engine::StandInHost;
using Calls = std::vector<engine::StandInHost::RecordedCall>;

namespace {

using ColouringShell = ColouringTest;

// The name must belong to an existing object with a Toggle, since both results are dereferenced.
// Tests also call this before ShowSettingsMenu(), so the lookup must not depend on that panel
// being opened.
engine::Toggle& ToggleOf(const std::string& name) { return *GameObject::FindAny(name)->GetComponent<engine::Toggle>(); }

TEST_F(ColouringShell, TheSceneStartsBehindItsSplashLaidOutForTheScreen) {
    Start();
    EXPECT_TRUE(Shown("SplashScreen"));
    EXPECT_TRUE(Shown("selectPictureMenu"));
    EXPECT_FALSE(Shown("coloringMenu"));
    EXPECT_EQ(MainColoringScript::colorToUse, engine::Color::white());
    EXPECT_EQ(MainColoringScript::quadScale, 7.2f);
    EXPECT_EQ(MainColoringScript::spiralAnchor, engine::Vector2(1, -340));
    const engine::RectTransform& grid = engine::RectTransform::Of(*Object("galeryContent"));
    // Two 490 cells fit across 1000, so 16 pictures take 8 rows of 505: 4040, plus 50 makes 4090.
    // The position lies a further 500 down, at -4590.
    EXPECT_EQ(grid.rect().height, 8 * (490 + 15) + 50.f);  // 16 pictures, 1000 wide
    EXPECT_EQ(grid.anchoredPosition().y, -(8 * (490 + 15) + 50.f + 500));
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Seconds(2.6);
    EXPECT_EQ(Object("SplashScreen"), nullptr) << "it ended itself";
}

TEST_F(ColouringShell, TheBackKeyClosesThePanelsInOrder) {
    Start();
    const auto clicks = [&] { return shell().effectsAudioSource->playLog().size(); };
    const char* panels[] = {"deleteMenu", "freeOffersMenu", "settingsMenu", "postEffWindow", "imageSelectWindow", "exitMenu"};
    for (const char* p : panels) Object(p)->SetActive(true);
    for (std::size_t i = 0; i < std::size(panels); ++i) {
        const std::size_t before = clicks();
        Back();
        // One press closes one panel, in array order, although all six were open: after i = 1 the
        // first two are hidden and the four from settingsMenu on still show.
        for (std::size_t k = 0; k < std::size(panels); ++k) EXPECT_EQ(Shown(panels[k]), k > i) << panels[k] << " after back " << i;
        EXPECT_EQ(clicks(), before + 1);
    }
    // With no panel open, back works on the screens: from the artwork to the picture menu, and
    // from there it opens the exit question, which the next press closes.
    shell().ShowGaleryOrArtwork(2);
    Back();
    EXPECT_FALSE(Shown("artwork"));
    EXPECT_TRUE(Shown("selectPictureMenu"));
    Back();
    EXPECT_TRUE(Shown("exitMenu"));
    Back();
    EXPECT_FALSE(Shown("exitMenu"));
    EXPECT_TRUE(Shown("selectPictureMenu"));
}

TEST_F(ColouringShell, ThePostEffectWindowClosesToTheMenuPaintingStartedFrom) {
    Start();
    // The second round starts with the picture menu left open by the first, so it also shows that
    // closing to the artwork hides that menu.
    for (int last : {0, 1}) {
        shell().lastMenuBeforePainting = last;
        Object("postEffWindow")->SetActive(true);
        Object("navigationMenu")->SetActive(false);
        Back();
        EXPECT_FALSE(Shown("postEffWindow"));
        EXPECT_TRUE(Shown("navigationMenu"));
        EXPECT_EQ(Shown("artwork"), last == 1);
        EXPECT_EQ(Shown("selectPictureMenu"), last == 0);
    }
}

TEST_F(ColouringShell, BackWithoutChangesClosesThePaintingScreenUnsaved) {
    Start();
    OpenPicture(2);
    Back();
    Frames(2);
    EXPECT_TRUE(Shown("selectPictureMenu"));
    EXPECT_TRUE(Shown("navigationMenu"));
    EXPECT_FALSE(Shown("coloringMenu"));
    EXPECT_FALSE(Shown("Quad"));
    EXPECT_FALSE(MainColoringScript::gameOn);
    EXPECT_TRUE(StoredFiles().empty());
    EXPECT_EQ(Painter::baseTex->GetPixels32(), Painter::originalPixelsForFlood);

    OpenPicture(2);
    shell().SaveChangesOnEditedImage();
    Frames(2);
    EXPECT_TRUE(Log::Contains("nothing to save"));
    EXPECT_TRUE(Shown("selectPictureMenu"));
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(ColouringShell, SettingsClosedOverThePaintingScreenLetPaintingBackInTwoFramesLater) {
    Start();
    OpenPicture(0);
    Press("settingsButton");
    EXPECT_FALSE(MainColoringScript::gameOn);
    EXPECT_TRUE(Shown("settingsMenu"));
    EXPECT_FALSE(Shown("colorEffect"));
    EXPECT_EQ(engine::RectTransform::Of(*Object("Panel")).anchoredPosition().y, -(1100 * 0.5f + 250));
    // Counted before closing, because leaving the settings is what must flush the preferences.
    const int flushes = PlayerPrefs::flushCount();
    Back();
    EXPECT_FALSE(Shown("settingsMenu"));
    EXPECT_TRUE(Shown("colorEffect"));
    EXPECT_GT(PlayerPrefs::flushCount(), flushes);
    // colorEffect is back at once, but gameOn stays false until one more frame has passed.
    EXPECT_FALSE(MainColoringScript::gameOn);
    Frame();
    EXPECT_TRUE(MainColoringScript::gameOn);
}

// The two keys have opposite senses. A 1 in effectsOnOff means muted, with the toggle off, while a
// 1 in powerSavingOnOff means saving is on, with the toggle on and 20 frames a second instead of
// 60.
TEST_F(ColouringShell, SoundEffectsAndPowerSavingComeFromTheirKeys) {
    PlayerPrefs::SetInt("effectsOnOff", 1);
    PlayerPrefs::SetInt("powerSavingOnOff", 1);
    Start();
    EXPECT_TRUE(shell().effectsAudioSource->mute());
    EXPECT_TRUE(painter().paintingAsrc->mute());
    EXPECT_FALSE(ToggleOf("effectsToggle").isOn());
    EXPECT_EQ(Application::targetFrameRate(), 20);
    EXPECT_TRUE(ToggleOf("powerSavingToggle").isOn());

    shell().ShowSettingsMenu();
    Press("effectsToggle");
    EXPECT_FALSE(shell().effectsAudioSource->mute());
    EXPECT_EQ(PlayerPrefs::GetInt("effectsOnOff"), 0);
    Press("powerSavingToggle");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(PlayerPrefs::GetInt("powerSavingOnOff"), 0);
    EXPECT_TRUE(Log::Contains("powerSaving OFF"));
}

TEST_F(ColouringShell, MusicFadesInForASecondAfterTheSplashUnlessSwitchedOff) {
    PlayerPrefs::SetInt("musicOnOff", 1);
    Start();
    Seconds(3.1);
    engine::AudioSource& music = *Object("MainCamera")->GetComponent<engine::AudioSource>();
    engine::Toggle& toggle = ToggleOf("musicToggle");
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.volume(), 0.f);

    shell().ShowSettingsMenu();
    Press("musicToggle");
    EXPECT_EQ(PlayerPrefs::GetInt("musicOnOff"), 0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(toggle.interactable()) << "no second fade while one runs";
    // The fade climbs to 0.5 over about sixty frames, so 29 of them give roughly half, 0.25. After
    // 59 the volume is within 1e-4 of the top, and two more settle it at exactly 0.5 and free the
    // toggle.
    Frames(29);
    EXPECT_NEAR(music.volume(), 0.25f, 0.01f);
    Frames(30);
    EXPECT_NEAR(music.volume(), 0.5f, 1e-4f);
    Frames(2);
    EXPECT_EQ(music.volume(), 0.5f);
    EXPECT_TRUE(toggle.interactable());

    Press("musicToggle");
    // 1.1 seconds covers the whole fade out, after which the source must have stopped and not just
    // gone quiet.
    Seconds(1.1);
    EXPECT_EQ(music.volume(), 0.f);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt("musicOnOff"), 1);
}

TEST_F(ColouringShell, NightModeLimitsTheBrightnessToFiftyAndRestoresTheOneReadAtStart) {
    struct Case {
        int native;
        int night;
        Calls atStart;
        Calls switched;  // the toggle pressed once
    };
    // At 50 night mode has nothing to lower at start, yet switching it off still sends 50. At 51
    // it sends 50, and switching it off sends 51. The last case starts in day mode, sends its own
    // 51 and drops to 50 when switched on.
    const Case cases[] = {
        {50, 1, {}, {{"SetBrightness", {"50"}}}},
        {51, 1, {{"SetBrightness", {"50"}}}, {{"SetBrightness", {"51"}}}},
        {51, 0, {{"SetBrightness", {"51"}}}, {{"SetBrightness", {"50"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.native << " night " << c.night);
        engine::Engine::Get().Reset();
        auto host = OnDevice();
        host->SetIntAnswer("GetCurrentNativeBrightnes", c.native);
        PlayerPrefs::SetInt("nightModeOnOff", c.night);
        Start();
        Calls start;
        // Start-up asks the host other things too, so only the brightness calls are kept. After
        // the press the whole list is compared, so nothing else may be sent then.
        for (const auto& call : host->TakeCalls())
            if (call.method == "SetBrightness") start.push_back(call);
        EXPECT_EQ(start, c.atStart);
        EXPECT_EQ(ToggleOf("nightModeToggle").isOn(), c.night == 1);
        EXPECT_EQ(MainColoringScript::nativeBrightnessLevel, c.native);
        shell().ShowSettingsMenu();
        Press("nightModeToggle");
        EXPECT_EQ(host->TakeCalls(), c.switched);
        EXPECT_EQ(PlayerPrefs::GetInt("nightModeOnOff"), 1 - c.night);
    }
}

TEST_F(ColouringShell, FailedHostQueriesLeaveTheSceneAsItIsAndNightModeNeverSendsAnUnreadBrightness) {
    auto host = OnDevice();
    // A failed query is not the same as a no: the Instagram button keeps the state the scene gave
    // it, while the Facebook button, whose query was answered, is hidden.
    host->FailCalls("CheckIfThereIsInstagramApp", true);
    host->FailCalls("GetCurrentNativeBrightnes", true);
    Start();
    EXPECT_TRUE(Log::Contains("host call GetCurrentNativeBrightnes failed: "));
    EXPECT_TRUE(Object("InstagramShareButton")->activeSelf()) << "as the scene has it";
    EXPECT_FALSE(Object("FacebookShareButton")->activeSelf()) << "the host said no";
    EXPECT_FALSE(Log::Contains("native brightnes"));
    const auto atStart = host->TakeCalls();
    EXPECT_TRUE(std::none_of(atStart.begin(), atStart.end(), [](const auto& c) { return c.method == "SetBrightness"; }));
    shell().ShowSettingsMenu();
    Press("nightModeToggle");  // on
    Press("nightModeToggle");  // off
    // Switching on sends nothing either, because no level was read that could be restored. The
    // setting itself still changes, as the log shows.
    EXPECT_TRUE(host->TakeCalls().empty()) << "no brightness to go back to";
    EXPECT_TRUE(Log::Contains("nightMode OFF"));
}

TEST_F(ColouringShell, TheHouseOpensTheColouringBookBehindItsLoadingScreen) {
    auto host = OnDevice();
    OpenHouse();
    Frames(3);
    ASSERT_FALSE(Shown("LoadingBojankaCanvas"));
    // Drops the house's start-up calls, so that front() below is the first call made by the
    // opening itself.
    host->TakeCalls();
    EXPECT_EQ(GameObject::SendMessageTo("GameManagers", "GoToBojanka"), 1);
    EXPECT_TRUE(Shown("LoadingBojankaCanvas"));
    EXPECT_TRUE(Log::Contains("ProdjeLoading"));
    const auto calls = host->TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().method, "HideBanner");
    // Loading may take several frames. The limit of ten turns a load that never finishes into a
    // failed check instead of an endless loop.
    for (int i = 0; i < 10 && engine::SceneManager::GetActiveScene().buildIndex != 10; ++i) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 10);
    EXPECT_NE(MainColoringScript::Instance, nullptr);
}

TEST_F(ColouringShell, YesQuitLoadsTheHouseBehindTheLoadingScreen) {
    Start();
    Back();
    ASSERT_TRUE(Shown("exitMenu"));
    Press("NoQuitButton");
    EXPECT_FALSE(Shown("exitMenu"));
    Back();
    Press("YesQuitButton");
    EXPECT_TRUE(Shown("LoadingCanvas"));
    Frames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
}

} // namespace
