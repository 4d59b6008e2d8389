/*
 * Runs the runner scene with its real objects and checks the services around a run: mixer volumes,
 * music stems, sound routing, the settings popup, the licence notice, the leaderboard and scene
 * changes. Tests open the scene, press buttons by object name, and then read the mixer, the
 * profile, the log or what is shown on screen. The profile and the default mixer are shared state,
 * and the scene's start passes volumes between them, so values must be set before the scene opens.
 * Checks on saving drop the profile and create it again from the file.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/AssignOutputChannel.h"
#include "minigames/action/runner/GameManager1.h"
#include "minigames/action/runner/Leaderboard.h"
#include "minigames/action/runner/LoadoutState.h"
#include "minigames/action/runner/MusicPlayer.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/SettingPopup.h"
#include "minigames/action/runner/StartButton.h"
#include "minigames/action/runner/TrackManager.h"
#include "support/RunnerFixture.h"

using engine::AudioMixer;
using engine::GameObject;
using engine::Log;

namespace {

class ServicesTest : public testkit::RunnerTest {
protected:
    static PlayerData& P() { return *PlayerData::instance(); }
    // Starts from 1 because no decibel value checked in these tests is 1, so a parameter that was
    // not filled in would show.
    static float Mixer(const char* parameter) {
        float v = 1;
        AudioMixer::Default()->GetFloat(parameter, v);
        return v;
    }
    // The object and its slider must exist, as both results are dereferenced directly.
    static engine::Slider& Slider(const char* name) { return *GameObject::FindAny(name)->GetComponent<engine::Slider>(); }
    static bool Shown(const std::string& name) { return GameObject::FindAny(name)->activeInHierarchy(); }
    static std::string TextOf(const std::string& path) { return GameObject::FindAny(path)->GetComponent<engine::Text>()->text; }
};

TEST_F(ServicesTest, TheFirstStartCopiesTheMixerIntoTheProfileAndLaterStartsSetTheMixer) {
    // Set before the scene opens, because the first start reads the mixer while the profile's
    // volumes are still not set.
    AudioMixer::Default()->SetFloat(AudioMixer::kMusicVolume, -12);
    ASSERT_TRUE(OpenRunner());
    EXPECT_EQ(P().masterVolume, 0.f);
    EXPECT_EQ(P().musicVolume, -12.f);
    PlayerData::ResetForTests();
    PlayerData::Create();
    EXPECT_EQ(P().musicVolume, -12.f);  // saved

    P().masterVolume = -30;
    P().Save();
    // Moves the mixer away from the stored -12, so finding -12 again shows that it came from the
    // profile.
    AudioMixer::Default()->SetFloat(AudioMixer::kMusicVolume, 0);
    // 18 is the build index of the runner scene, so this starts the same scene a second time.
    OpenScene(18);
    Frame();
    EXPECT_EQ(Mixer(AudioMixer::kMasterVolume), -30.f);
    EXPECT_EQ(Mixer(AudioMixer::kMusicVolume), -12.f);
}

TEST_F(ServicesTest, StemsRestartWithTheScreensThemeAndFadeInWithSpeed) {
    ASSERT_TRUE(OpenRunner());
    MusicPlayer& music = *MusicPlayer::instance();
    ASSERT_EQ(music.stems.size(), 3u);
    EXPECT_EQ(music.GetStem(0), loadout().menuTheme);
    EXPECT_EQ(music.stems[0].source->volume(), music.maxVolume);
    EXPECT_EQ(music.stems[1].source->volume(), 0.f);
    // The upper stems play silently from the start, so bringing one in is a matter of volume
    // alone.
    EXPECT_TRUE(music.stems[1].source->isPlaying());
    EXPECT_EQ(music.stems[0].source->outputAudioMixerGroup()->name(), "Music");

    music.UpdateVolumes(0.5f);  // the second stem starts at 0.3, the third at 0.7
    // UpdateVolumes moves a volume by one frame's share of the fade speed, with frames of a
    // sixtieth of a second, instead of jumping to the target.
    const float step = MusicPlayer::k_FadeSpeed / 60.f;
    EXPECT_NEAR(music.stems[1].source->volume(), step, 1e-6);
    EXPECT_EQ(music.stems[2].source->volume(), 0.f);
    EXPECT_EQ(music.stems[0].source->volume(), music.maxVolume);

    // Three stems have indices 0 to 2, so 3 is the first one outside: setting it is logged and
    // getting it gives null.
    music.SetStem(3, nullptr);
    EXPECT_TRUE(Log::Contains("Trying to set an undefined stem"));
    EXPECT_EQ(music.GetStem(3), nullptr);
}

TEST_F(ServicesTest, OutputRoutingNeedsASourceAndAGroupOfThatName) {
    ASSERT_TRUE(OpenRunner());
    Log::Clear();
    GameObject* bare = GameObject::Create("Bare");
    // The object is active, so the component wakes inside AddComponent and reports the lack of a
    // source at once.
    bare->AddComponent<AssignOutputChannel>().mixerGroup = "SFX";
    EXPECT_TRUE(Log::Contains("That object don't have any audio source, can't change it's output"));
    // The component removes itself, which takes effect by the end of the frame.
    Frame();
    EXPECT_EQ(bare->GetComponent<AssignOutputChannel>(), nullptr);

    GameObject* voice = GameObject::Create("Voice");
    // Kept inactive while it is put together, so that the group name is already set when
    // SetActive(true) wakes the component.
    voice->SetActive(false);
    auto& source = voice->AddComponent<engine::AudioSource>();
    voice->AddComponent<AssignOutputChannel>().mixerGroup = "Choir";
    voice->SetActive(true);
    EXPECT_TRUE(Log::Contains("Could not find any group called Choir"));
    EXPECT_EQ(source.outputAudioMixerGroup(), nullptr);
}

TEST_F(ServicesTest, SlidersSetDecibelsAndClosingSaves) {
    ASSERT_TRUE(OpenRunner());
    // Set before the popup opens, since the sliders take their positions from the mixer at that
    // point.
    AudioMixer::Default()->SetFloat(AudioMixer::kMasterSFXVolume, -20);
    ASSERT_TRUE(Press("SettingsButton"));
    // Slider positions 0 to 1 span -80 to 0 decibels, so -20 gives (-20 + 80) / 80 = 0.75.
    EXPECT_EQ(Slider("SFXSlider").value(), 0.75f);
    EXPECT_EQ(Slider("MasterSlider").value(), 1.f);

    Slider("MasterSlider").SetValue(0);
    EXPECT_EQ(Mixer(AudioMixer::kMasterVolume), -80.f);
    EXPECT_EQ(P().masterVolume, -80.f);
    Slider("MusicSlider").SetValue(0.5f);
    EXPECT_EQ(Mixer(AudioMixer::kMusicVolume), -40.f);
    Slider("MasterSlider").SetValue(1);
    EXPECT_EQ(P().masterVolume, 0.f);
    // Moving a slider changes the mixer and the profile at once; closing the popup writes the
    // profile to the file.
    ASSERT_TRUE(Press("SettingsCloseButton"));
    EXPECT_FALSE(Shown("SettingPopup"));
    PlayerData::ResetForTests();
    PlayerData::Create();
    EXPECT_EQ(P().musicVolume, -40.f);
}

TEST_F(ServicesTest, DeletingTheDataAsksFirstThenStartsANewProfile) {
    ASSERT_TRUE(OpenRunner());
    P().coins = 500;
    P().characters.push_back("Raccoon");
    // Index 1 would point past the single character of a new profile, so deleting has to set it
    // back to 0.
    P().usedCharacter = 1;
    P().Save();
    Press("SettingsButton");
    Press("DeleteDataButton");
    ASSERT_TRUE(Shown("DeleteConfirmation"));
    Press("DenyDeleteButton");
    EXPECT_EQ(P().coins, 500);
    Press("DeleteDataButton");
    Press("ConfirmDeleteButton");
    EXPECT_FALSE(Shown("DeleteConfirmation"));
    EXPECT_EQ(P().coins, 0);
    EXPECT_EQ(P().usedCharacter, 0);
    // The loadout shows the new profile (its preview tries again each second).
    EXPECT_TRUE(RunUntil([] { return TextOf("CharName") == "Jimmy"; }, 1.5));
}

TEST_F(ServicesTest, TheNoticeShowsUntilItIsAccepted) {
    ASSERT_TRUE(OpenRunner());
    ASSERT_TRUE(Shown("LicencePanel"));
    // Refusing hides the panel without recording an answer, so the next start asks again.
    Press("RefuseButton");
    EXPECT_FALSE(Shown("LicencePanel"));
    EXPECT_FALSE(P().licenceAccepted);
    OpenScene(18);
    Frames(2);
    ASSERT_TRUE(Shown("LicencePanel"));
    Press("AcceptButton");
    EXPECT_FALSE(Shown("LicencePanel"));
    OpenScene(18);
    Frames(2);
    EXPECT_TRUE(P().licenceAccepted);  // read back from the file
    EXPECT_FALSE(Shown("LicencePanel"));
}

TEST_F(ServicesTest, TheLoadoutLeaderboardListsTheStoredScoresWithoutThePlayer) {
    ASSERT_TRUE(OpenRunner());
    P().highscores = {{"Ana", 900}, {"Bo", 450}, {"Cy", 100}};
    ASSERT_TRUE(Press("LeaderboardButton"));
    // Rows are named from 0 but show places from 1, so row 1 holds the second best score and the
    // number 2.
    EXPECT_EQ(TextOf("LeaderboardRow1/Name"), "Bo");
    EXPECT_EQ(TextOf("LeaderboardRow1/Number"), "2");
    EXPECT_EQ(TextOf("LeaderboardRow1/Score"), "450");
    EXPECT_TRUE(Shown("LeaderboardRow2"));
    // Three scores fill rows 0 to 2, and rows without a score are hidden.
    EXPECT_FALSE(Shown("LeaderboardRow3"));
    EXPECT_FALSE(Shown("LeaderboardPlayerRow"));
    Press("LeaderboardCloseButton");
    EXPECT_FALSE(Shown("Leaderboard"));
}

TEST_F(ServicesTest, ScenesOutsideTheGameAreLoggedAndNothingElseHappens) {
    ASSERT_TRUE(OpenRunner());
    Press("StoreButton");
    Frame();
    EXPECT_TRUE(Log::Contains("LoadScene: no scene named shop"));
    // A scene name that is not found leaves the current scene active.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 18);

    auto& start = GameObject::Create("Start")->AddComponent<StartButton>();
    start.StartGame();
    // The start button moves the first-run level from 0 to 1, which is why the second call below
    // behaves differently.
    EXPECT_EQ(P().ftueLevel, 1);
    EXPECT_TRUE(Log::Contains("LoadScene: no scene named main"));
    // Removes the earlier message about main, so the next check sees just what the second call
    // logs.
    Log::Clear();
    start.StartGame();  // only the first time
    EXPECT_FALSE(Log::Contains("main"));
    // The first run after the start button moves the first-run level on.
    StartRun();
    EXPECT_EQ(P().ftueLevel, 2);
}

} // namespace
