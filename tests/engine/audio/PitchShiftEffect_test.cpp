#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PitchShiftEffect.h"
#include "engine/process/FloatEnvironment.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"
#include "support/PeakFrequency.h"

using namespace engine;
using testkit::PeakFrequency;
using testkit::Sine;

namespace {

constexpr int kRate = 44100;

double Rms(std::span<const float> s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

// The shift moves a tone by its ratio and keeps the sound's length: the block's last part
// is as loud as its middle, not silence left by a shortened phrase.
TEST(PitchShift, MovesA440HzSineByItsRatioAndKeepsItsLength) {
    const std::vector<float> in = Sine(440, 0.5f, 2 * kRate, kRate);
    struct Case {
        float ratio;
        double hz;
    };
    for (const Case c : {Case{0.5f, 220}, Case{1.f, 440}, Case{1.5f, 660}, Case{2.f, 880}}) {
        std::vector<float> out(in.size());
        PitchShiftEffect::Process(in, out, 1, kRate, c.ratio, 2048);
        const std::span<const float> all(out);
        EXPECT_NEAR(PeakFrequency(all.subspan(kRate / 2, 8192), kRate), c.hz, c.hz * 0.02) << c.ratio;
        const double middle = Rms(all.subspan(kRate / 2, kRate / 2));
        EXPECT_GT(Rms(all.subspan(all.size() - kRate / 10, kRate / 20)), 0.8 * middle) << c.ratio;
        EXPECT_NEAR(middle, Rms(std::span<const float>(in)), 0.1) << c.ratio;
    }
}

TEST(PitchShift, RatioAndWindowAreHeldToTheirRanges) {
    const std::vector<float> in = Sine(440, 0.5f, kRate, kRate);
    std::vector<float> high(in.size()), top(in.size()), odd(in.size()), none(in.size());
    PitchShiftEffect::Process(in, high, 1, kRate, 5.f, 1);
    PitchShiftEffect::Process(in, top, 1, kRate, 2.f, 256);
    EXPECT_EQ(high, top);
    PitchShiftEffect::Process(in, odd, 1, kRate, std::nanf(""), 2048);
    EXPECT_NEAR(PeakFrequency(std::span<const float>(odd).subspan(kRate / 4, 8192), kRate), 440, 9);
    // Nothing to shift: silence, no fault.
    PitchShiftEffect::Process(in, none, 0, kRate, 1.5f, 2048);
    EXPECT_EQ(Rms(none), 0);
}

// A source routed to a group with the effect gives its shifted sound through GetOutputData;
// its spectrum stays its own signal. The group reads its mixer's parameters when it runs.
class OutputData : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mixer = AudioMixer::Create("Voice");
        mixer->ExposeParameter("Pitch", 1.5f);
        mixer->ExposeParameter("Window", 2048.f);
        group = mixer->AddGroup("Shifted");
        group->SetPitchShift("Pitch", "Window");
        source = &GameObject::Create("Speaker")->AddComponent<AudioSource>();
        auto clip = AudioClip::Create("Tone", 2 * kRate, 1, kRate);
        const std::vector<float> tone = Sine(440, 0.5f, 2 * kRate, kRate);
        clip->SetData(tone.data(), static_cast<int>(tone.size()), 0);
        source->SetClip(clip);
        source->SetVolume(0.5f);
        source->Play();
        Seconds(1.0);
    }
    std::vector<float> Output(int n) {
        std::vector<float> out(static_cast<std::size_t>(n), 9.f);
        source->GetOutputData(out.data(), n, 0);
        return out;
    }
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioMixerGroup> group;
    AudioSource* source = nullptr;
};

TEST_F(OutputData, AGroupsEffectShiftsTheOutputButNotTheSpectrum) {
    source->SetOutputAudioMixerGroup(group);
    const std::vector<float> shifted = Output(8192);
    EXPECT_NEAR(PeakFrequency(shifted, kRate), 660, 660 * 0.02);
    EXPECT_NEAR(Rms(shifted), 0.25 / std::sqrt(2.0), 0.04);  // the volume applies
    std::vector<float> bins(1024);
    source->GetSpectrumData(bins.data(), 1024, 0, FFTWindow::Rectangular);
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    EXPECT_NEAR(static_cast<double>(peak) * kRate / 2048, 440, kRate / 2048.0);

    mixer->SetFloat("Pitch", 0.5f);
    EXPECT_NEAR(PeakFrequency(Output(8192), kRate), 220, 220 * 0.02);
}

TEST_F(OutputData, WithoutAnEffectItIsThePlayedFramesTimesTheVolume) {
    const int end = source->timeSamples();
    const std::vector<float> out = Output(4);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(i)], 0.5f * source->clip()->Sample(end - 4 + i, 0));
    // A group whose parameters its mixer does not expose leaves the sound as it is.
    auto plain = AudioMixer::Create("Plain")->AddGroup("Shifted");
    plain->SetPitchShift("Pitch", "Window");
    source->SetOutputAudioMixerGroup(plain);
    EXPECT_EQ(Output(4), out);
}

// The loudspeaker hears the group's sound shifted too, block after block, with smooth joins:
// a second of the mix in frame-sized blocks reads one tone at the shifted pitch, and a plain
// source beside it keeps its own.
TEST_F(OutputData, TheLoudspeakerMixPlaysAShiftedGroupShiftedAndThePlainSourcesAsTheyAre) {
    source->SetOutputAudioMixerGroup(group);
    auto mixAFewFrames = [&](AudioOutput& output) {
        std::vector<float> all;
        for (int f = 0; f < 45; ++f) {
            std::vector<float> block(kRate / 60, 0.f);
            output.Mix(block, 1, kRate);
            all.insert(all.end(), block.begin(), block.end());
            Frame();
        }
        return all;
    };
    AudioOutput output;
    source->Play();
    std::vector<float> heard = mixAFewFrames(output);
    const std::span<const float> settled = std::span<const float>(heard).subspan(kRate / 4, 8192);
    EXPECT_NEAR(PeakFrequency(settled, kRate), 660, 660 * 0.02);
    EXPECT_GT(Rms(settled), 0.1);

    source->SetOutputAudioMixerGroup(nullptr);
    source->Play();
    heard = mixAFewFrames(output);
    EXPECT_NEAR(PeakFrequency(std::span<const float>(heard).subspan(0, 8192), kRate), 440, 440 * 0.02);
}

TEST_F(OutputData, StoppedOrBadRequestsGiveZerosOrNothing) {
    std::vector<float> none(3, 9.f);
    source->GetOutputData(none.data(), 3, 1);
    EXPECT_EQ(none, std::vector<float>(3, 0.f));
    source->GetOutputData(none.data(), 0, 0);
    source->GetOutputData(nullptr, 3, 0);
    EXPECT_EQ(Log::Count("audio source Speaker: output data"), 3u);
    source->Stop();
    EXPECT_EQ(Output(3), std::vector<float>(3, 0.f));
}

} // namespace

// SoundTouch is built with fast-math, whose loader switches the process to flush denormals
// to zero; the engine's programs switch it back, so the smallest floats (a saved preference,
// a fading tail) survive in every program that carries the pitch shift.
TEST(PitchShift, AProgramWithThePitchShiftKeepsTheSmallestFloats) {
    const std::vector<float> in = Sine(440, 0.5f, 4096, kRate);
    std::vector<float> out(in.size());
    PitchShiftEffect::Process(in, out, 1, kRate, 1.5f, 2048);
    EXPECT_FALSE(DenormalsFlushed());
    volatile float smallest = std::numeric_limits<float>::denorm_min();
    volatile float one = 1.f;
    EXPECT_NE(smallest * one, 0.f);
    EXPECT_EQ(smallest * one, std::numeric_limits<float>::denorm_min());
}
