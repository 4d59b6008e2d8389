/*
 * Checks the spectrum an audio source reports for what it is playing. A sine is placed exactly on
 * a bin, written into a clip or fed to the microphone, and played for some frames; GetSpectrumData
 * then has to peak at that bin with half the amplitude heard. Playback must first have run long
 * enough to fill the block of 2 * size samples, and requests that cannot be met have to leave
 * zeros in the array.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using SpectrumTest = testkit::EngineTest;

std::vector<float> Sine(int frames, double hz, int rate, float amplitude) {
    std::vector<float> v(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        v[static_cast<std::size_t>(i)] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return v;
}

int Peak(const std::vector<float>& bins) {
    return static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
}

AudioSource& NewSource(const std::string& name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }

// Bin k of `size` bins covers k * rate / (2 * size) Hz.
TEST_F(SpectrumTest, SineShowsItsPeakAtItsBin) {
    const int rate = 8000;
    // Each tone makes a whole number of cycles in 2 * size samples, so it does not fall between
    // two bins. For size 256 and bin 40 that is 40 * 8000 / 512 = 625 Hz.
    const struct {
        int size;
        int bin;
        FFTWindow window;
    } cases[] = {{64, 5, FFTWindow::Rectangular},    {256, 40, FFTWindow::Rectangular},
                 {256, 40, FFTWindow::Hanning},      {1024, 300, FFTWindow::BlackmanHarris},
                 {1024, 100, FFTWindow::Hamming},    {8192, 2000, FFTWindow::Blackman},
                 {512, 77, FFTWindow::Triangle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " bin " << c.bin);
        const double hz = static_cast<double>(c.bin) * rate / (2.0 * c.size);
        auto clip = AudioClip::Create("tone", rate * 4, 1, rate);
        const auto tone = Sine(rate * 4, hz, rate, 0.8f);
        clip->SetData(tone.data(), static_cast<int>(tone.size()), 0);
        AudioSource& source = NewSource("Tone");
        source.SetClip(clip);
        source.Play();
        // The largest size, 8192, needs 16384 samples; 150 frames at 8000 Hz have played 20000 of
        // the clip's 32000.
        Frames(150);  // 2.5 s in: the block lies well inside the clip
        std::vector<float> bins(static_cast<std::size_t>(c.size), -1.f);
        source.GetSpectrumData(bins.data(), c.size, 0, c.window);
        EXPECT_EQ(Peak(bins), c.bin);
        EXPECT_NEAR(bins[static_cast<std::size_t>(c.bin)], 0.4f, 0.02f);  // half the amplitude
        source.Stop();
    }
}

TEST_F(SpectrumTest, ChannelPicksItsOwnSamplesAndVolumeScales) {
    const int rate = 8000, frames = rate;
    auto clip = AudioClip::Create("stereo", frames, 2, rate);
    const auto left = Sine(frames, 20 * rate / 512.0, rate, 0.5f), right = Sine(frames, 60 * rate / 512.0, rate, 0.5f);
    std::vector<float> interleaved;
    for (int i = 0; i < frames; ++i) {
        interleaved.push_back(left[static_cast<std::size_t>(i)]);
        interleaved.push_back(right[static_cast<std::size_t>(i)]);
    }
    // The count covers both channels: 16000 values for 8000 frames.
    clip->SetData(interleaved.data(), frames * 2, 0);
    AudioSource& source = NewSource("Stereo");
    source.SetClip(clip);
    source.SetVolume(0.5f);
    source.Play();
    Frames(10);
    std::vector<float> bins(256);
    source.GetSpectrumData(bins.data(), 256, 0, FFTWindow::Hanning);
    EXPECT_EQ(Peak(bins), 20);
    // 0.5 of amplitude times 0.5 of volume is 0.25, and a bin shows half of that.
    EXPECT_NEAR(bins[20], 0.125f, 0.01f);
    source.GetSpectrumData(bins.data(), 256, 1, FFTWindow::Hanning);
    EXPECT_EQ(Peak(bins), 60);
}

// The voice-repeat level: a source playing the live capture hears what was fed.
TEST_F(SpectrumTest, SourcePlayingTheCaptureHearsTheFedSound) {
    const int rate = 44100;
    auto capture = Microphone::Start("", false, 600, rate);
    AudioSource& listening = NewSource("Recorder");
    listening.SetClip(capture);
    listening.Play();
    std::vector<float> bins(1024, -1.f);
    Frames(30);
    listening.GetSpectrumData(bins.data(), 1024, 0, FFTWindow::Rectangular);
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.f);  // silence so far

    // One second is fed and ten frames take in 7350 samples of it, more than the 2048 the block
    // needs, so no earlier silence remains in it.
    Microphone::Feed(Sine(rate, 100 * rate / 2048.0, rate, 0.6f));
    Frames(10);
    listening.GetSpectrumData(bins.data(), 1024, 0, FFTWindow::Rectangular);
    EXPECT_EQ(Peak(bins), 100);
    EXPECT_NEAR(bins[100], 0.3f, 0.01f);
}

TEST_F(SpectrumTest, ZerosWhenNotPlayingOrAskedWrongly) {
    auto clip = AudioClip::Create("tone", 8000, 1, 8000);
    const auto tone = Sine(8000, 1000, 8000, 1.f);
    clip->SetData(tone.data(), 8000, 0);
    AudioSource& source = NewSource("Tone");
    source.SetClip(clip);
    // Sized for the largest request below and filled with -1, so that the zeros counted after the
    // first call were written by it.
    std::vector<float> bins(16384, -1.f);
    source.GetSpectrumData(bins.data(), 256, 0, FFTWindow::Hanning);
    EXPECT_EQ(std::count(bins.begin(), bins.begin() + 256, 0.f), 256);

    source.Play();
    Frames(30);
    // Nothing at all, below the range, not a power of two, and above the range; each is logged
    // once, which makes the four counted below.
    for (int size : {0, 32, 100, 16384}) {
        std::fill(bins.begin(), bins.end(), -1.f);
        source.GetSpectrumData(bins.data(), size, 0, FFTWindow::Hanning);
        EXPECT_EQ(std::count(bins.begin(), bins.begin() + size, 0.f), size) << size;
    }
    EXPECT_EQ(Log::Count("not a power of two from 64 to 8192"), 4u);
    // The size is valid here, so the channel is what gets refused: a mono clip has just channel 0.
    source.GetSpectrumData(bins.data(), 64, 1, FFTWindow::Hanning);
    EXPECT_EQ(std::count(bins.begin(), bins.begin() + 64, 0.f), 64);
    EXPECT_TRUE(Log::Contains("audio source Tone: spectrum of channel 1 rejected: the clip has 1 channels"));
}

} // namespace
