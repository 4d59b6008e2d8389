/*
 * Checks the mixer's named float parameters, its groups, and the reset of the static audio state.
 * Parameters have to be exposed before they can be set or read, and groups are found by exact name
 * or by a contained part of it. Default, Create and Find work on mixers shared across the program,
 * so the last test dirties that state and checks that the engine's reset clears it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Mixer = testkit::EngineTest;

TEST_F(Mixer, DefaultMixerExposesTheSceneParametersAtTheirDefaults) {
    const struct {
        const char* name;
        float value;
    } cases[] = {{"MasterVolume", 0.f}, {"PitchShifter", 1.f}, {"FFTShifter", 1.f}, {"MusicVolume", 0.f}, {"MasterSFXVolume", 0.f}};
    auto mixer = AudioMixer::Default();
    for (const auto& c : cases) {
        // Starts at a value no row expects, so a GetFloat that returned true without writing would
        // be caught.
        float v = -123.f;
        EXPECT_TRUE(mixer->GetFloat(c.name, v)) << c.name;
        EXPECT_EQ(v, c.value) << c.name;
    }
    EXPECT_EQ(AudioMixer::Find("Mixer"), mixer);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(Mixer, ParameterReadsBackAndClearsToItsDefault) {
    auto mixer = AudioMixer::Default();
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -80.f));
    ASSERT_TRUE(mixer->SetFloat("PitchShifter", 1.25f));
    float v = 0.f;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", v));
    EXPECT_EQ(v, -80.f);
    ASSERT_TRUE(mixer->GetFloat("PitchShifter", v));
    EXPECT_EQ(v, 1.25f);
    // Clearing goes back to the parameter's own default, 1 for this one, and not to zero.
    ASSERT_TRUE(mixer->ClearFloat("PitchShifter"));
    ASSERT_TRUE(mixer->GetFloat("PitchShifter", v));
    EXPECT_EQ(v, 1.f);
}

TEST_F(Mixer, UnknownParameterIsRejectedAndLogged) {
    auto mixer = AudioMixer::Create("Voice");
    mixer->ExposeParameter("PitchShifter", 1.f);
    // Parameter names are case-sensitive: only "PitchShifter" was exposed, and the failed call
    // leaves its value at 1.
    EXPECT_FALSE(mixer->SetFloat("pitchshifter", 2.f));
    float v = 7.f;
    EXPECT_FALSE(mixer->GetFloat("FFTShifter", v));
    // A failed read leaves the output variable untouched.
    EXPECT_EQ(v, 7.f);
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"audio mixer Voice: no exposed parameter pitchshifter",
                                                       "audio mixer Voice: no exposed parameter FFTShifter"}));
    ASSERT_TRUE(mixer->GetFloat("PitchShifter", v));
    EXPECT_EQ(v, 1.f);
}

TEST_F(Mixer, GroupsBelongToTheirMixer) {
    auto mixer = AudioMixer::Create("Voice");
    auto normal = mixer->AddGroup("Normal");
    // Adding a name that already exists returns the existing group instead of making a second one.
    EXPECT_EQ(mixer->AddGroup("Normal"), normal);
    EXPECT_EQ(mixer->FindGroup("Normal"), normal);
    EXPECT_EQ(normal->audioMixer(), mixer);
    EXPECT_EQ(mixer->masterGroup()->name(), "Master");
    EXPECT_EQ(mixer->FindGroup("Alien"), nullptr);
    EXPECT_TRUE(Log::Contains("audio mixer Voice: no group Alien"));
}

TEST_F(Mixer, MatchingGroupsContainTheNameAndAreNotLogged) {
    auto mixer = AudioMixer::Default();
    auto music = mixer->FindGroup("Music");
    auto menuMusic = mixer->AddGroup("MenuMusic");
    // The match is on any part of the name, so "MenuMusic" is found as well, and the result keeps
    // the order in which the groups were added.
    EXPECT_EQ(mixer->FindMatchingGroups("Music"), (std::vector<std::shared_ptr<AudioMixerGroup>>{music, menuMusic}));
    // Cleared so that the check below sees only what the empty search logs. FindGroup does log a
    // miss; this search doesn't.
    Log::Clear();
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());
    EXPECT_TRUE(Log::Lines().empty());
}

// What one test (or one run of the game) leaves in the audio statics must not reach the next.
TEST_F(Mixer, EngineResetPutsAudioBackToItsDefaults) {
    AudioMixer::Default()->SetFloat("MasterVolume", -80.f);
    AudioMixer::Create("Voice");
    AudioListener::SetVolume(0.f);
    AudioListener::SetPause(true);
    Microphone::SetDevices({});
    engine().Reset();
    // Starts away from the expected 0, so the check proves that the value was read. Default() is
    // called again after the reset rather than keeping a pointer from before it.
    float v = 1.f;
    ASSERT_TRUE(AudioMixer::Default()->GetFloat("MasterVolume", v));
    EXPECT_EQ(v, 0.f);
    EXPECT_EQ(AudioMixer::Find("Voice"), nullptr);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Built-in Microphone"}));
}

} // namespace
