#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using MicrophoneTest = testkit::EngineTest;

std::vector<float> Ramp(int n, float from = 0.f) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = from + 0.0001f * static_cast<float>(i);
    return v;
}

std::vector<float> Read(const AudioClip& clip, int count, int offset) {
    // -9 lies outside what the tests feed, so a slot GetData leaves untouched cannot pass for a
    // sample.
    std::vector<float> v(static_cast<std::size_t>(count), -9.f);
    EXPECT_TRUE(clip.GetData(v.data(), count, offset));
    return v;
}

TEST_F(MicrophoneTest, DefaultDeviceReportsAnyRate) {
    ASSERT_EQ(Microphone::devices(), (std::vector<std::string>{"Built-in Microphone"}));
    int lo = -1, hi = -1;
    Microphone::GetDeviceCaps("Built-in Microphone", lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    Microphone::SetDeviceCaps("", 8000, 16000);
    Microphone::GetDeviceCaps("", lo, hi);
    EXPECT_EQ(lo, 8000);
    EXPECT_EQ(hi, 16000);
}

TEST_F(MicrophoneTest, PositionFollowsUnscaledTimeAtTheCaptureRate) {
    Time::SetTimeScale(0.f);  // a paused game still hears the player
    auto clip = Microphone::Start("", false, 600, 44100);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 600 * 44100);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    Frame();
    EXPECT_EQ(Microphone::GetPosition(""), 735);
    Frames(59);
    EXPECT_EQ(Microphone::GetPosition(""), 44100);
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST_F(MicrophoneTest, LoopingCaptureWrapsAndOneThatDoesNotLoopStopsWhenFull) {
    ASSERT_NE(Microphone::Start("", true, 1, 8000), nullptr);
    Seconds(1.5);
    // 1.5 s at 8000 Hz is 12000 samples; less one full turn of the 8000-sample clip, that leaves
    // 4000.
    EXPECT_EQ(Microphone::GetPosition(""), 4000);
    EXPECT_TRUE(Microphone::IsRecording(""));

    // Started without ending the looping capture, which it replaces; the position below counts
    // from this start.
    ASSERT_NE(Microphone::Start("", false, 1, 8000), nullptr);
    Seconds(0.5);
    EXPECT_EQ(Microphone::GetPosition(""), 4000);
    // 1.1 s in all would be 8800 samples, past the 8000 the clip holds, so the capture has ended
    // by itself.
    Seconds(0.6);
    EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST_F(MicrophoneTest, FedSamplesFillTheClipInOrderThenSilence) {
    Microphone::Feed(Ramp(1000, 0.1f));  // waits for the capture
    auto clip = Microphone::Start("", false, 2, 6000);
    Frame();  // 100 frames per frame at 6000 Hz
    EXPECT_EQ(Microphone::pendingSamples(), 900u);
    // Twelve frames have now taken 1200 samples: the 1000 fed, then 200 of silence. The next write
    // therefore starts at 1200.
    Frames(11);
    EXPECT_EQ(Microphone::pendingSamples(), 0u);
    EXPECT_EQ(Read(*clip, 1000, 0), Ramp(1000, 0.1f));
    EXPECT_EQ(Read(*clip, 200, 1000), std::vector<float>(200, 0.f));
    // Fed later, it lands at the position the capture has reached.
    Microphone::Feed(Ramp(50, 0.5f));
    Frame();
    EXPECT_EQ(Read(*clip, 50, 1200), Ramp(50, 0.5f));
}

TEST_F(MicrophoneTest, WrappedCaptureOverwritesOldSamplesWithSilence) {
    // At 1000 Hz a 0.1 s frame takes in 100 samples, so ten frames fill the one-second clip
    // exactly.
    Time::SetFrameLength(0.1);
    auto clip = Microphone::Start("", true, 1, 1000);
    Microphone::Feed(std::vector<float>(1000, 0.5f));
    Seconds(1.0);
    Microphone::Feed(std::vector<float>(100, 0.25f));
    Seconds(0.3);
    // Three frames after the wrap, 0-99 hold the newly fed samples, 100-299 the silence that
    // overwrote the first turn, and 300-999 still the first turn's 0.5.
    EXPECT_EQ(Microphone::GetPosition(""), 300);
    EXPECT_EQ(Read(*clip, 100, 0), std::vector<float>(100, 0.25f));
    EXPECT_EQ(Read(*clip, 200, 100), std::vector<float>(200, 0.f));
    EXPECT_EQ(Read(*clip, 700, 300), std::vector<float>(700, 0.5f));
}

// The voice-repeat cut: samples copied out of the capture into a clip of their own.
TEST_F(MicrophoneTest, ClipMadeFromCapturedSamplesHoldsWhatWasFed) {
    auto capture = Microphone::Start("", false, 600, 44100);
    Microphone::Feed(std::vector<float>(2000, 0.f));
    Microphone::Feed(Ramp(3000, -0.2f));
    Frames(10);  // 7350 frames captured
    // The phrase begins after the 2000 zeros fed first, and its end at 5000 lies within the 7350
    // frames captured.
    const int start = 2000, n = 3000;
    std::vector<float> phrase(n);
    ASSERT_TRUE(capture->GetData(phrase.data(), n, start));
    auto clip = AudioClip::Create("audio", n, capture->channels(), capture->frequency());
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->SetData(phrase.data(), n, 0));
    EXPECT_EQ(clip->name(), "audio");
    EXPECT_EQ(clip->samples(), n);
    EXPECT_FLOAT_EQ(clip->length(), 3000.f / 44100.f);
    EXPECT_EQ(Read(*clip, n, 0), Ramp(3000, -0.2f));
}

TEST_F(MicrophoneTest, RestartBeginsAFreshBufferAtZero) {
    auto first = Microphone::Start("", false, 10, 44100);
    Frames(3);
    auto second = Microphone::Start("", false, 10, 44100);
    // Both clips are still held here, so different pointers do mean two buffers.
    EXPECT_NE(first, second);
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    Frame();
    EXPECT_EQ(Microphone::GetPosition(""), 735);
}

TEST_F(MicrophoneTest, BadRequestsAreLoggedAndGiveNothing) {
    EXPECT_EQ(Microphone::Start("", false, 0, 44100), nullptr);
    EXPECT_TRUE(Log::Contains("microphone Built-in Microphone: capture rejected: length outside 1-3600 s"));
    EXPECT_EQ(Microphone::Start("", false, 5, 0), nullptr);
    EXPECT_TRUE(Log::Contains("capture rejected: rate below 1 Hz"));
    EXPECT_EQ(Microphone::Start("Headset", false, 5, 44100), nullptr);
    EXPECT_TRUE(Log::Contains("microphone: no device Headset"));

    Microphone::SetDeviceCaps("", 8000, 16000);
    // A rate outside the limits is not refused like the requests above: it is brought down to the
    // upper limit and the capture starts.
    auto clamped = Microphone::Start("", false, 1, 44100);
    ASSERT_NE(clamped, nullptr);
    EXPECT_EQ(clamped->frequency(), 16000);
    EXPECT_TRUE(Log::Contains("rate 44100 Hz outside 8000-16000 Hz, capturing at 16000 Hz"));

    Microphone::SetDevices({});
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_EQ(Microphone::Start("", false, 5, 44100), nullptr);
    EXPECT_FALSE(Microphone::IsRecording(""));
    Frame();  // the capture of the device taken away is gone with it
}

} // namespace
