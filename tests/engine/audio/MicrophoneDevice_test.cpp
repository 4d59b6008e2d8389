/*
 * Checks a microphone backed by a capture device, once with a scripted device and once with SDL's
 * capture. The source is handed to Microphone, Start opens it at the requested rate, and each
 * frame the fixture runs carries its samples into the clip, which is then compared with what the
 * device was given. The source is static state that outlives a test, so it has to be put back to
 * null before the next one.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/CaptureSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlCapture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A capture device that plays back what was recorded on it, a frame's worth at a time.
class RecordedDevice : public CaptureSource {
public:
    explicit RecordedDevice(std::vector<float> recording) : recording_(std::move(recording)) {}
    const std::string& deviceName() const override { return name_; }
    bool Open(int frequency) override {
        opened.push_back(frequency);
        open_ = refuse == false;
        return open_;
    }
    void Close() override {
        // Closing a device that is not open is not counted, so a count of 1 means one successful
        // open was matched by one close.
        if (open_) ++closed;
        open_ = false;
    }
    void Take(std::vector<float>& out) override {
        if (!open_) return;
        // 735 is 44100 / 60, one frame's worth at the rate of the first test. The minimum keeps
        // the range inside the recording: with 100 samples the first call gives 100 and later ones
        // give none.
        const std::size_t n = std::min<std::size_t>(735, recording_.size() - at_);
        out.insert(out.end(), recording_.begin() + static_cast<std::ptrdiff_t>(at_),
                   recording_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
        at_ += n;
    }

    std::vector<int> opened;
    int closed = 0;
    bool refuse = false;

private:
    std::string name_ = "USB Headset";
    std::vector<float> recording_;
    std::size_t at_ = 0;
    bool open_ = false;
};

class MicrophoneDevice : public testkit::EngineTest {
protected:
    void TearDown() override {
        Microphone::SetSource(nullptr);
        testkit::EngineTest::TearDown();
    }
    static std::vector<float> Tone(int n) {
        std::vector<float> v(static_cast<std::size_t>(n));
        // 37 and 200 share no factor, so the pattern runs through 200 different levels from -0.5
        // to 0.495 before it repeats, and a dropped sample shows in an exact comparison. Sample 6
        // is 222 % 200 = 22, which gives -0.39.
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>((i * 37) % 200) / 200.f - 0.5f;
        return v;
    }
};

TEST_F(MicrophoneDevice, ARealDeviceIsTheOneMicrophoneAndFillsTheCaptureWithWhatItHears) {
    const std::vector<float> heard = Tone(44100);
    auto device = std::make_shared<RecordedDevice>(heard);
    Microphone::SetSource(device);
    EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"USB Headset"});

    auto clip = Microphone::Start("", false, 2, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(device->opened, std::vector<int>{44100}) << "opened at the capture's rate";
    Frames(30);
    ASSERT_EQ(Microphone::GetPosition(""), 30 * 735);
    std::vector<float> got(30 * 735);
    ASSERT_TRUE(clip->GetData(got.data(), static_cast<int>(got.size()), 0));
    EXPECT_EQ(got, std::vector<float>(heard.begin(), heard.begin() + 30 * 735));
    Microphone::End("");
    EXPECT_EQ(device->closed, 1);

    Microphone::SetSource(nullptr);
    EXPECT_EQ(Microphone::devices(), std::vector<std::string>{Microphone::kDefaultDevice}) << "the stand-in is back";
}

TEST_F(MicrophoneDevice, ADeviceThatRefusesGivesNoCaptureAndNoDeviceAtAllIsNoMicrophone) {
    auto device = std::make_shared<RecordedDevice>(Tone(100));
    device->refuse = true;
    Microphone::SetSource(device);
    EXPECT_EQ(Microphone::Start("", true, 1, 16000), nullptr);
    EXPECT_FALSE(Microphone::IsRecording(""));
    // The whole list is compared, so the refusal must log this one line and nothing else.
    EXPECT_EQ(Log::TakeNew(), std::vector<std::string>{"microphone USB Headset: the device does not open"});

    // A desktop without a capture device lists none, as a phone without permission.
    Microphone::SetSource(nullptr);
    Microphone::SetDevices({});
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_EQ(Microphone::Start("", false, 1, 16000), nullptr);
}

// SDL's disk driver stands in for the machine's microphone: it reads what the device
// hears from a file.
TEST_F(MicrophoneDevice, TheDesktopsCaptureDeviceFeedsTheMicrophoneThroughSdl) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("mic-" + std::to_string(::getpid()) + ".raw");
    const std::vector<float> heard = Tone(16000);
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(heard.data(), sizeof(float), heard.size(), f);
        std::fclose(f);
    }
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILEIN", file.c_str(), 1);
    std::string error;
    // SDL picks its audio driver from the environment when audio starts up, so both variables have
    // to be set before this call.
    std::shared_ptr<SdlCapture> capture = SdlCapture::Find(error);
    if (!capture) GTEST_SKIP() << error;
    Microphone::SetSource(capture);
    auto clip = Microphone::Start("", false, 1, 16000);
    ASSERT_TRUE(clip);
    // The driver hears in real time, the frames run on the virtual clock: let it hear
    // ahead of them.
    SDL_Delay(150);
    // Each pass waits 20 ms of real time for about 16.7 ms of virtual time, so the driver keeps
    // its lead. Ten frames at 16000 Hz take in some 2666 samples, more than the 1000 compared
    // below.
    for (int i = 0; i < 10; ++i) {
        SDL_Delay(20);
        Frame();
    }
    std::vector<float> got(1000);
    ASSERT_TRUE(clip->GetData(got.data(), 1000, 0));
    EXPECT_EQ(got, std::vector<float>(heard.begin(), heard.begin() + 1000));
    Microphone::End("");
    Microphone::SetSource(nullptr);
    capture.reset();
    std::filesystem::remove(file);
}

} // namespace
