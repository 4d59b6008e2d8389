// The pet's voice on samples fed to the microphone stand-in: the level measure and its
// threshold, what keeps a phrase from starting, the pre-roll, the end of a phrase and the
// cut, the capture rates, playbacks, listening that never dies by itself, one capture buffer
// at most, and the phrase played a fifth up through the voice's mixer group.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"
#include "pet/AudioPlayer.h"
#include "pet/AudioRecorder.h"
#include "pet/SceneManagerPrica.h"
#include "support/PeakFrequency.h"
#include "PetHouse.h"

using engine::Microphone;
using Rec = AudioRecorder::RecordingState;

namespace {

constexpr int kRate = 44100;

class Voice : public testkit::PetHouse {
protected:
    void OpenVoice(bool tutorialDone = true) {
        Open(tutorialDone);
        recorder = engine::GameObject::FindObjectOfType<AudioRecorder>();
        voicePlayer = engine::GameObject::FindObjectOfType<AudioPlayer>();
        controller = engine::GameObject::FindObjectOfType<SceneManagerPrica>();
        live = recorder->GetComponent<engine::AudioSource>();
        speaker = voicePlayer->GetComponent<engine::AudioSource>();
        Frame();
        ASSERT_EQ(recorder->State(), Rec::Sleep);
    }
    static void Feed(const std::vector<float>& samples) { Microphone::Feed(samples); }
    static void Loud(double seconds) { Feed(testkit::Sine(440, 0.5f, static_cast<int>(seconds * kRate), kRate)); }
    // Runs frames until the recorder leaves `state` (at most `seconds`); false if it did not.
    bool RunWhile(Rec state, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (recorder->State() != state) return true;
            Frame();
        }
        return recorder->State() != state;
    }
    std::shared_ptr<engine::AudioClip> CapturedPhrase() {
        std::shared_ptr<engine::AudioClip> got;
        recorder->OnRecordingEnd.AddListener([&got](std::shared_ptr<engine::AudioClip> c) { got = std::move(c); });
        return got;
    }

    AudioRecorder* recorder = nullptr;
    AudioPlayer* voicePlayer = nullptr;
    SceneManagerPrica* controller = nullptr;
    engine::AudioSource* live = nullptr;
    engine::AudioSource* speaker = nullptr;
};

// The level is the spectrum's mean magnitude times 1000: a 440 Hz sine of amplitude 0.5 is
// loud, one of 0.02 is not (the threshold 0.1 lies between), silence reads 0. A level equal to
// the threshold is not loud: it starts no phrase and, during one, does not reset the quiet time.
TEST_F(Voice, ALevelEqualToTheThresholdIsQuiet) {
    OpenVoice();
    Loud(0.5);
    Seconds(0.3);
    EXPECT_GT(recorder->currentFrameAverage(), 5 * recorder->noiseMin);
    EXPECT_EQ(recorder->State(), Rec::Record);
    Seconds(0.3);  // what was fed is taken in
    recorder->StopRecording();
    recorder->StartRecording();
    Frame();
    Feed(testkit::Sine(440, 0.02f, kRate / 2, kRate));
    Seconds(0.3);
    EXPECT_GT(recorder->currentFrameAverage(), 0.02f);  // about 0.035 to 0.05, with the sine's phase
    EXPECT_LT(recorder->currentFrameAverage(), recorder->noiseMin);
    EXPECT_EQ(recorder->State(), Rec::Sleep);
    Seconds(0.5);
    EXPECT_EQ(recorder->currentFrameAverage(), 0.f);  // silence

    // A steady level, the same every frame: a constant signal.
    recorder->noiseMin = 100.f;
    Feed(std::vector<float>(5 * kRate, 0.2f));
    Seconds(0.2);
    const float level = recorder->currentFrameAverage();
    ASSERT_GT(level, 0.f);
    recorder->noiseMin = level;
    Seconds(0.5);
    EXPECT_EQ(recorder->currentFrameAverage(), level);
    EXPECT_EQ(recorder->State(), Rec::Sleep);

    // During a phrase the steady level counts as quiet: the phrase ends.
    recorder->noiseMin = level / 2;
    Frame();
    ASSERT_EQ(recorder->State(), Rec::Record);
    recorder->noiseMin = level;
    EXPECT_TRUE(RunWhile(Rec::Record, 4.5));
}

// No phrase starts before the tutorial is done, during a toilet visit, or while one of the
// rooms or panels that occupy the screen is shown; a phrase under way goes on to its end.
TEST_F(Voice, WhatKeepsAPhraseFromStarting) {
    using Field = engine::GameObject* RoomManager::*;
    struct Case {
        const char* name;
        Field shown;
    };
    for (const Case c : {Case{"promotion", &RoomManager::InterStitial}, Case{"settings", &RoomManager::SettingsSoba},
                         Case{"dressing room", &RoomManager::Presvlacenje1}, Case{"field", &RoomManager::NjivaObject},
                         Case{"supermarket", &RoomManager::Supermarket}, Case{"mixer", &RoomManager::MixerFood},
                         Case{"bedroom", &RoomManager::BedRoom}, Case{"pause", &RoomManager::QuitPanel}}) {
        SCOPED_TRACE(c.name);
        OpenVoice();
        (room->*c.shown)->SetActive(true);
        Loud(0.5);
        Seconds(0.4);
        EXPECT_EQ(recorder->State(), Rec::Sleep);
        (room->*c.shown)->SetActive(false);
        Loud(0.3);
        Seconds(0.2);
        ASSERT_EQ(recorder->State(), Rec::Record);
        (room->*c.shown)->SetActive(true);  // opened during the phrase
        Seconds(1);
        EXPECT_EQ(recorder->State(), Rec::Record);
        TearDown();
        SetUp();
    }
    OpenVoice();
    player->wc->numberTwo = true;
    Loud(0.5);
    Seconds(0.4);
    EXPECT_EQ(recorder->State(), Rec::Sleep);
    TearDown();
    SetUp();
    OpenVoice(false);
    Loud(0.5);
    Seconds(0.4);
    EXPECT_EQ(recorder->State(), Rec::Sleep);
}

// A phrase starts 0.2 s before its first loud frame, at the capture's start at the earliest;
// it ends after more than 2 s of quiet, and the clip runs from its start to one second before
// the position the recorder stopped at.
TEST_F(Voice, APhraseIsCutFromItsPreRollToASecondBeforeTheEnd) {
    OpenVoice();
    recorder->StartRecording();
    Frame();
    Loud(0.1);
    Frames(2);  // what the capture takes in reaches the source's play position a frame later
    ASSERT_EQ(recorder->State(), Rec::Record);
    EXPECT_EQ(recorder->startSample(), 0);  // less than 0.2 s into the capture
    Seconds(0.2);

    recorder->StopRecording();
    recorder->StartRecording();
    Feed(std::vector<float>(kRate, 0.f));
    Seconds(1.0);
    std::vector<float> fed = testkit::Sine(440, 0.5f, kRate, kRate);
    Feed(fed);
    std::shared_ptr<engine::AudioClip> phrase;
    recorder->OnRecordingEnd.AddListener([&phrase](std::shared_ptr<engine::AudioClip> c) { phrase = c; });
    ASSERT_TRUE(RunWhile(Rec::Sleep, 1));
    const int loudAt = live->timeSamples();
    EXPECT_EQ(recorder->startSample(), loudAt - 8820);
    int lastPosition = 0;
    double quiet = 0;
    while (recorder->State() == Rec::Record && quiet < 6) {
        lastPosition = live->timeSamples();
        Frame();
        if (recorder->currentFrameAverage() <= recorder->noiseMin) quiet += engine::Time::deltaTime();
    }
    ASSERT_TRUE(phrase);
    const int stoppedAt = lastPosition + kRate / 60;
    EXPECT_GT(quiet, 2.0);
    EXPECT_GT(stoppedAt, 88200);
    EXPECT_EQ(phrase->samples(), stoppedAt - kRate - (loudAt - 8820));
    EXPECT_EQ(phrase->frequency(), kRate);
    EXPECT_EQ(phrase->name(), "audio");
}

// The capture rate is the asked one held in the device's range; a device reporting none
// (0, 0) captures at the asked rate.
TEST_F(Voice, TheCaptureRateFollowsTheDevicesRange) {
    OpenVoice();
    struct Case {
        int min, max, rate;
    };
    for (const Case c : {Case{8000, 16000, 16000}, Case{48000, 48000, 48000}, Case{0, 0, 44100}}) {
        Microphone::SetDeviceCaps(Microphone::kDefaultDevice, c.min, c.max);
        EXPECT_TRUE(recorder->StartRecording());
        EXPECT_EQ(recorder->captureRate(), c.rate) << c.min << "-" << c.max;
        EXPECT_EQ(recorder->State(), Rec::Prepare);
        Frame();
        EXPECT_EQ(recorder->State(), Rec::Sleep);
    }
}

// A playback over another ends the first with false and plays the new one to its end, which
// restores the voice's route and puts the pet back in "Idle"; a finished playback starts
// listening again with a fresh capture.
TEST_F(Voice, APlaybackOverAnotherEndsTheFirst) {
    OpenVoice();
    std::vector<bool> ends;
    voicePlayer->OnPlaybackEnd.AddListener([&ends](bool b) { ends.push_back(b); });
    auto first = engine::AudioClip::Create("first", kRate, 1, kRate);
    auto second = engine::AudioClip::Create("second", kRate / 2, 1, kRate);
    EXPECT_FALSE(voicePlayer->StartPlaying(nullptr));
    ASSERT_TRUE(voicePlayer->StartPlaying(first));
    Seconds(0.3);
    EXPECT_EQ(State(), "prica");
    ASSERT_TRUE(voicePlayer->StartPlaying(second));
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
    speaker->SetOutputAudioMixerGroup(nullptr);  // a route changed meanwhile
    Seconds(1);
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(speaker->outputAudioMixerGroup(), engine::AudioMixer::Find("mixerPlayer")->FindGroup("normalMixer"));
    EXPECT_FALSE(speaker->clip());
    EXPECT_EQ(recorder->State(), Rec::Sleep);

    // Before the tutorial ends the pet does not speak, but still goes back to "Idle".
    engine::PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch);
    pet->Play("Settings");
    voicePlayer->StartPlaying(second);
    Frame();
    EXPECT_EQ(State(), "Settings");
    Seconds(1);
    EXPECT_EQ(State(), "Idle");
}

// Listening never dies by itself: a full capture buffer starts a fresh one (a phrase under
// way is cut there), a quiet end that yields no clip starts listening again, and a clip that
// fails to load ends as a finished playback.
TEST_F(Voice, ListeningGoesOnAfterEveryEnd) {
    OpenVoice();
    recorder->timeForRecording = 2;
    recorder->StartRecording();
    Frame();
    std::weak_ptr<engine::AudioClip> full = live->clip();
    Seconds(2.2);
    EXPECT_TRUE(full.expired());
    EXPECT_EQ(recorder->State(), Rec::Sleep);
    EXPECT_TRUE(Microphone::IsRecording(Microphone::kDefaultDevice));

    // A phrase under way when the buffer fills: too short to cut, listening starts again.
    recorder->StartRecording();
    Frame();
    Feed(std::vector<float>(static_cast<std::size_t>(1.7 * kRate), 0.f));
    Loud(0.15);
    Seconds(1.85);
    ASSERT_EQ(recorder->State(), Rec::Record);
    Seconds(0.3);
    EXPECT_EQ(recorder->State(), Rec::Sleep);

    // Game time running ten times faster than the sound: the quiet is over before a second of
    // the phrase is in, so the cut yields no clip, and listening starts again.
    recorder->timeForRecording = 600;
    recorder->StartRecording();
    Frame();
    Feed(std::vector<float>(static_cast<std::size_t>(1.5 * kRate), 0.f));
    Loud(0.1);
    engine::Time::SetTimeScale(10.f);
    Seconds(1.7);
    ASSERT_EQ(recorder->State(), Rec::Record);
    std::weak_ptr<engine::AudioClip> capture = live->clip();
    Seconds(0.5);
    EXPECT_EQ(recorder->State(), Rec::Sleep);
    EXPECT_TRUE(capture.expired());
    EXPECT_FALSE(voicePlayer->isPlaying());
    engine::Time::SetTimeScale(1.f);

    std::vector<bool> ends;
    voicePlayer->OnPlaybackEnd.AddListener([&ends](bool b) { ends.push_back(b); });
    recorder->StopRecording();
    auto broken = engine::AudioClip::Create("broken", kRate, 1, kRate);
    broken->SimulateLoadFailure();
    controller->OnRecordingEnd(broken);
    EXPECT_TRUE(engine::Log::Contains("voice clip failed to load"));
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    Frame();
    EXPECT_EQ(State(), "Idle");
    EXPECT_NE(recorder->State(), Rec::Stop);
}

// There is one capture buffer at most: every house start ends the capture of the one
// before, and a mini-game has the microphone closed.
TEST_F(Voice, OneCaptureBufferAfterManyHouseStarts) {
    OpenVoice();
    std::vector<std::weak_ptr<engine::AudioClip>> buffers;
    for (int i = 0; i < 4; ++i) {
        buffers.push_back(engine::GameObject::FindObjectOfType<AudioRecorder>()->GetComponent<engine::AudioSource>()->clip());
        OpenHouse();
        Seconds(0.2);
    }
    for (const auto& b : buffers) EXPECT_TRUE(b.expired());
    EXPECT_TRUE(Microphone::IsRecording(Microphone::kDefaultDevice));
    OpenScene(12);
    EXPECT_FALSE(Microphone::IsRecording(Microphone::kDefaultDevice));
}

// The settings room's microphone toggle stops listening (and any playback) and starts it
// again; it is on at every start.
TEST_F(Voice, TheMicrophoneToggleStopsAndStartsListening) {
    OpenVoice();
    ASSERT_TRUE(player->Mikrofon->isOn());
    voicePlayer->StartPlaying(engine::AudioClip::Create("phrase", kRate, 1, kRate));
    player->Mikrofon->SetIsOn(false);
    EXPECT_EQ(recorder->State(), Rec::Stop);
    EXPECT_FALSE(voicePlayer->isPlaying());
    EXPECT_FALSE(Microphone::IsRecording(Microphone::kDefaultDevice));
    Loud(0.5);
    Seconds(3);
    EXPECT_EQ(recorder->State(), Rec::Stop);
    player->Mikrofon->SetIsOn(true);
    Frame();
    EXPECT_EQ(recorder->State(), Rec::Sleep);
}

// Without a capture device nothing starts: logged, and the recorder stays stopped.
TEST_F(Voice, NoDeviceNoListening) {
    OpenVoice();
    recorder->StopRecording();
    Microphone::SetDevices({});
    EXPECT_FALSE(recorder->StartRecording());
    EXPECT_TRUE(engine::Log::Contains("Microphone was not find"));
    EXPECT_EQ(recorder->State(), Rec::Stop);
}

// A start whose capture gives no sample (here the capture is ended before its first frame)
// waits a second in Prepare, then warns once, ends the capture and stays stopped.
TEST_F(Voice, AStartThatNeverGetsASampleGivesUpAfterASecond) {
    OpenVoice();
    recorder->StopRecording();
    ASSERT_TRUE(recorder->StartRecording());
    EXPECT_EQ(recorder->State(), Rec::Prepare);
    Microphone::End(Microphone::devices().front());
    Frames(54);
    EXPECT_EQ(recorder->State(), Rec::Prepare);
    EXPECT_FALSE(engine::Log::Contains("Microphone gave no samples"));
    Frames(12);
    EXPECT_EQ(recorder->State(), Rec::Stop);
    EXPECT_EQ(engine::Log::Count("Microphone gave no samples"), 1u);
    EXPECT_FALSE(Microphone::IsRecording(Microphone::devices().front()));
    Frames(120);
    EXPECT_EQ(recorder->State(), Rec::Stop);
    EXPECT_EQ(engine::Log::Count("Microphone gave no samples"), 1u);
}

// A 440 Hz phrase comes back through the voice's mixer group at 660 Hz (the stored pitch
// 1.5), while the pet speaks.
TEST_F(Voice, APhraseIsPlayedAFifthUp) {
    OpenVoice();
    Loud(1.0);
    for (int i = 0; i < 6 * 60 && !voicePlayer->isPlaying(); ++i) Frame();
    ASSERT_TRUE(voicePlayer->isPlaying());
    Seconds(0.4);
    EXPECT_EQ(State(), "prica");
    std::vector<float> out(8192);
    speaker->GetOutputData(out.data(), 8192, 0);
    EXPECT_NEAR(testkit::PeakFrequency(out, kRate), 660, 660 * 0.02);
}

} // namespace
