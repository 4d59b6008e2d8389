/*
 * Checks the sound that comes out of playing sources: first by mixing into a buffer, then by way
 * of SdlSpeaker and a file. Sources are made through the fixture, started with Play and moved on
 * by Frame, while Mix only reads where they stand. That split lets a test mix the same moment
 * repeatedly under different volumes. The speaker test alternates Play and Frame, so that each
 * stretch of sound is taken before the sources move past it.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlSpeaker.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kRate = 1000;  // one clip frame an output frame, for clips at this rate

// Clips and output share one rate, so at pitch 1 each output frame takes one clip frame, and a
// ramp's sample value tells which clip frame was heard.
class AudioOutputTest : public testkit::EngineTest {
protected:
    // A mono clip at kRate whose frame i holds i / 1000.
    static std::shared_ptr<AudioClip> Ramp(const std::string& name, int frames) {
        auto clip = AudioClip::Create(name, frames, 1, kRate);
        std::vector<float> v(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i) / 1000.f;
        clip->SetData(v.data(), frames, 0);
        return clip;
    }
    // Play on awake is switched off so that a source sounds only once the test starts it.
    AudioSource& MakeSource(const std::shared_ptr<AudioClip>& clip) {
        auto& s = GameObject::Create("Source")->AddComponent<AudioSource>();
        s.SetPlayOnAwake(false);
        s.SetClip(clip);
        return s;
    }
    // `frames` stereo frames of the mix.
    std::vector<float> Mix(int frames) {
        // Two interleaved values a frame: out[2 * i] is the left channel of frame i and out[2 * i
        // + 1] the right.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.f);
        output_.Mix(out, 2, kRate);
        return out;
    }
    AudioOutput output_;
};

TEST_F(AudioOutputTest, ThePlayingSourcesAreMixedFromWhereTheyStandAtTheirVolumeAndPitch) {
    AudioSource& music = MakeSource(Ramp("Music", 100));
    music.SetVolume(0.5f);
    music.Play();
    Frame();  // 1/60 s: 16.7 frames on
    // The position is 1000 / 60 = 16.67, and timeSamples() drops the fraction. The mix keeps it:
    // the first value is 0.5 * 0.01667, not 0.5 * 0.016.
    const int at = music.timeSamples();
    ASSERT_EQ(at, 16);
    std::vector<float> out = Mix(4);
    EXPECT_NEAR(out[0], 0.5f * 16.67f / 1000.f, 1e-4f) << "a mono clip on both channels";
    EXPECT_FLOAT_EQ(out[0], out[1]);
    // out[6] is the left channel of output frame 3, so the clip is read at 16.67 + 3 = 19.67.
    EXPECT_NEAR(out[6], 0.5f * 19.67f / 1000.f, 1e-4f);
    EXPECT_EQ(music.timeSamples(), at) << "mixing does not move the source on";

    AudioSource& voice = MakeSource(Ramp("Voice", 100));
    voice.SetPitch(2.f);
    voice.PlayOneShot(voice.clip(), 0.5f);
    // Stopped so that the next mix holds the one-shot alone.
    music.Stop();
    out = Mix(3);
    // out[4] belongs to output frame 2, which reads clip frame 4 at pitch 2: 0.004 * 0.5 = 0.002.
    // No Frame has run since PlayOneShot, so the one-shot still stands at its start.
    EXPECT_NEAR(out[4], 0.5f * 4.f / 1000.f, 1e-5f) << "at pitch 2, two clip frames an output frame";

    voice.SetMute(true);
    EXPECT_EQ(Mix(3), std::vector<float>(6, 0.f));
    voice.SetMute(false);
    voice.Pause();
    // Pausing a source silences its one-shots too, not just its main clip.
    EXPECT_EQ(Mix(3), std::vector<float>(6, 0.f));
    voice.Stop();
    AudioSource& silent = MakeSource(AudioClip::Silent("Click", 0.3f));
    silent.Play();
    EXPECT_EQ(Mix(3), std::vector<float>(6, 0.f)) << "a silent stand-in clip stays silent";
}

TEST_F(AudioOutputTest, TheMixersVolumesAndTheListenerScaleWhatIsHeard) {
    // A clip of constant ones makes a mixed value equal to the sum of the gains applied.
    auto clip = AudioClip::Create("One", 100, 1, kRate);
    const std::vector<float> ones(100, 1.f);
    clip->SetData(ones.data(), 100, 0);
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Default();
    AudioSource& music = MakeSource(clip);
    music.SetOutputAudioMixerGroup(mixer->FindGroup(AudioOutput::kMusicGroup));
    music.Play();
    AudioSource& sfx = MakeSource(clip);
    sfx.SetOutputAudioMixerGroup(mixer->FindGroup(AudioOutput::kSfxGroup));
    sfx.Play();

    struct Case {
        float master, music, sfx, listener;
        float heard;
    };
    // Volumes are in decibels and turn into factors of 10^(dB / 20): -6.0206 dB is 0.5, so two
    // sources give 1, and -20 dB is 0.1. The first case expects 2, so the sum is not clipped to 1
    // here. The listener's volume is a plain factor: with the effects at -80 dB, 0.5 leaves half
    // of the music.
    for (const Case& c : {Case{0, 0, 0, 1, 2.f}, Case{-6.0206f, 0, 0, 1, 1.f}, Case{0, -80, -20, 1, 0.1f},
                          Case{0, 0, -80, 0.5f, 0.5f}, Case{-80, 0, 0, 1, 0.f}}) {
        mixer->SetFloat(AudioMixer::kMasterVolume, c.master);
        mixer->SetFloat(AudioMixer::kMusicVolume, c.music);
        mixer->SetFloat(AudioMixer::kMasterSFXVolume, c.sfx);
        AudioListener::SetVolume(c.listener);
        // Mixing doesn't move the sources, so every case hears the same first frame and the clip
        // can't run out.
        EXPECT_NEAR(Mix(1)[0], c.heard, 1e-4f) << c.master << " " << c.music << " " << c.sfx << " " << c.listener;
    }
    // Volume and master go back to full, so only the pause can explain the silence.
    AudioListener::SetVolume(1);
    mixer->SetFloat(AudioMixer::kMasterVolume, 0);
    AudioListener::SetPause(true);
    EXPECT_EQ(Mix(1)[0], 0.f) << "the listener's pause silences everything";
}

// SDL's disk driver stands in for the loudspeaker: it writes what it plays to a file.
TEST_F(AudioOutputTest, ARecordedVoicePlayedBackReachesTheLoudspeaker) {
    // The process id keeps test runs side by side from sharing a file. Both variables have to be
    // set before the speaker is opened, as SDL picks its driver when audio starts.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("speaker-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string error;
    std::unique_ptr<SdlSpeaker> speaker = SdlSpeaker::Open(error);
    if (!speaker) GTEST_SKIP() << error;
    // A clip made at run time, as a capture of the player's voice is.
    auto voice = AudioClip::Create("Voice", 4800, 1, 48000);
    const std::vector<float> loud(4800, 0.25f);
    voice->SetData(loud.data(), 4800, 0);
    AudioSource& s = MakeSource(voice);
    s.Play();
    // Six steps of 1/60 s cover the clip's 4800 frames at 48000 Hz. Playing comes before Frame, or
    // the first 800 frames would be skipped.
    for (int i = 0; i < 6; ++i) {
        speaker->Play(1.0 / 60.0);
        Frame();
    }
    // SDL plays on its own thread, so the queued sound needs real time to reach the file. The
    // speaker is then destroyed before the file is read.
    SDL_Delay(300);
    speaker.reset();
    std::ifstream in(file, std::ios::binary);
    std::vector<float> played;
    // Reads raw floats until a full one can't be read.
    for (float f; in.read(reinterpret_cast<char*>(&f), sizeof f);) played.push_back(f);
    std::filesystem::remove(file);
    ASSERT_GE(played.size(), 2u * 4800u);
    int heard = 0;
    // Counts matching values instead of comparing positions, so silence before or after the voice
    // does no harm. Two channels of 4800 frames make 9600.
    for (float f : played) heard += std::fabs(f - 0.25f) < 1e-4f ? 1 : 0;
    EXPECT_GE(heard, 2 * 4800) << "both channels of the clip's tenth of a second";
}

} // namespace
