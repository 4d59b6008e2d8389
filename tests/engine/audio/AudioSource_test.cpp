/*
 * Drives one AudioSource through fixed time steps and checks its position, its playing state and
 * its log of plays. Calls such as Play, Pause and SetClip take effect at once, while positions
 * move only when Frame or Frames runs the engine. A source has one main clip with a position and,
 * beside it, one-shots that run on their own. Hiding, copying and destroying the owning object are
 * covered as well.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Frames of 0.1 s and clips at 1000 Hz: every frame moves a source on by 100 samples.
class Source : public testkit::EngineTest {
protected:
    // The 1000-sample clip lasts exactly ten frames and the 100-sample clip exactly one; the
    // counts in the tests rest on this. The source is added before it has a clip, so nothing
    // starts by itself.
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFrameLength(0.1);
        object = GameObject::Create("Speaker");
        source = &object->AddComponent<AudioSource>();
        second = AudioClip::Create("Second", 1000, 1, 1000);
        tenth = AudioClip::Create("Tenth", 100, 1, 1000);
    }
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> second, tenth;
};

TEST_F(Source, PlaysFromTheStartAndStopsAtTheEndOfItsClip) {
    Time::SetTimeScale(0.f);  // audio runs on unscaled time
    source->SetClip(second);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    Frames(3);
    EXPECT_EQ(source->timeSamples(), 300);
    EXPECT_FLOAT_EQ(source->time(), 0.3f);
    source->Play();  // from the start again
    EXPECT_EQ(source->timeSamples(), 0);
    // Nine frames reach 900. The tenth reaches 1000, the clip's length, which ends playback and
    // puts the position back to 0.
    Frames(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 900);
    Frame();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(Source, LoopingClipWrapsAndPlaysOn) {
    source->SetClip(second);
    source->SetLoop(true);
    source->Play();
    Frames(25);
    EXPECT_TRUE(source->isPlaying());
    // 25 frames are 2500 samples, and 2500 modulo 1000 is 500.
    EXPECT_EQ(source->timeSamples(), 500);
}

TEST_F(Source, PitchScalesHowFastTheClipRuns) {
    // A frame moves 100 * pitch samples, and the clip ends in the first frame that reaches or
    // passes 1000. At pitch 3 the position is 900 after three frames and the fourth passes the
    // end. Pitch 0 stands still but still counts as playing.
    const struct {
        float pitch;
        int afterThreeFrames;
        int framesToEnd;  // 0: never ends
    } cases[] = {{1.f, 300, 10}, {0.5f, 150, 20}, {2.f, 600, 5}, {3.f, 900, 4}, {0.f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        source->SetPitch(c.pitch);
        source->SetClip(second);
        source->Play();
        Frames(3);
        EXPECT_EQ(source->timeSamples(), c.afterThreeFrames);
        if (c.framesToEnd == 0) {
            Frames(100);
            EXPECT_TRUE(source->isPlaying());
        } else {
            // Three frames have already run, so this stops one short of the end: at pitch 0.5, 3 +
            // 16 = 19 of 20. At pitch 3 it runs none.
            Frames(c.framesToEnd - 4);
            EXPECT_TRUE(source->isPlaying());
            Frame();
            EXPECT_FALSE(source->isPlaying());
        }
        source->Stop();
    }
    source->SetPitch(-1.f);
    // A negative pitch is not ignored but replaced by 0, and the replacement is logged.
    EXPECT_EQ(source->pitch(), 0.f);
    EXPECT_TRUE(Log::Contains("audio source Speaker: pitch -1.000000 rejected: no reverse playback, played at 0"));
}

TEST_F(Source, OneShotPlaysAlongsideWithoutInterrupting) {
    source->SetClip(second);
    source->Play();
    Frames(2);
    source->PlayOneShot(tenth, 0.5f);
    // timeSamples() follows the main clip only; a one-shot neither moves nor resets it.
    EXPECT_EQ(source->timeSamples(), 200);
    ASSERT_EQ(source->oneShots().size(), 1u);
    Frame();
    EXPECT_TRUE(source->oneShots().empty());  // 100 samples: over after one frame
    EXPECT_EQ(source->timeSamples(), 300);
    EXPECT_TRUE(source->isPlaying());
    // The log records each start with its clip name, kind and volume scale, and keeps entries
    // after the sound has ended.
    ASSERT_EQ(source->playLog().size(), 2u);
    EXPECT_EQ(source->playLog()[0].clip, "Second");
    EXPECT_FALSE(source->playLog()[0].oneShot);
    EXPECT_EQ(source->playLog()[1].clip, "Tenth");
    EXPECT_TRUE(source->playLog()[1].oneShot);
    EXPECT_EQ(source->playLog()[1].volumeScale, 0.5f);

    // A source that only plays one-shots plays while they sound; Stop ends them.
    source->Stop();
    source->PlayOneShot(second);
    source->PlayOneShot(tenth);
    EXPECT_TRUE(source->isPlaying());
    Frame();
    // The 100-sample one-shot is over after this frame, while the 1000-sample one goes on.
    EXPECT_EQ(source->oneShots().size(), 1u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
}

// One shared interface source: a new sound set and played cuts the one still playing.
TEST_F(Source, NewClipCutsThePlayingOne) {
    auto click = AudioClip::Create("Click", 300, 1, 1000);
    auto error = AudioClip::Create("Error", 500, 1, 1000);
    source->SetClip(click);
    source->Play();
    source->SetClip(error);
    // Setting another clip is enough to stop the old one; the new clip waits for its own Play.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Frames(4);
    EXPECT_EQ(source->clip(), error);
    // 400 of 500 samples are played, so the fifth frame ends the clip. The log holds two entries
    // because only Play adds one, not SetClip.
    EXPECT_EQ(source->timeSamples(), 400);
    Frame();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(source->playLog().size(), 2u);
    EXPECT_EQ(source->playLog()[1].clip, "Error");
}

TEST_F(Source, PausesHoldThePosition) {
    source->SetClip(second);
    source->Play();
    Frames(2);
    source->Pause();
    // A paused source reports that it isn't playing, yet keeps its position for UnPause.
    EXPECT_FALSE(source->isPlaying());
    Frames(5);
    EXPECT_EQ(source->timeSamples(), 200);
    source->UnPause();
    Frame();
    EXPECT_EQ(source->timeSamples(), 300);

    AudioListener::SetPause(true);
    Frames(5);
    // Unlike a source's own pause, the listener's pause leaves isPlaying() true and merely holds
    // the position.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 300);
    AudioListener::SetPause(false);
    Frame();
    EXPECT_EQ(source->timeSamples(), 400);
}

TEST_F(Source, HidingStopsAndShowingPlaysOnAwake) {
    GameObject* holder = nullptr;
    AudioSource* music = nullptr;
    // The clip and loop are set after the component is added, yet the music plays with no call to
    // Play. The awake step therefore runs once the callback is done, with the settings in place.
    engine().BuildDeferred([&] {
        holder = GameObject::Create("Music");
        music = &holder->AddComponent<AudioSource>();
        music->SetClip(second);
        music->SetLoop(true);
        music->SetOutputAudioMixerGroup(AudioMixer::Default()->FindGroup("Music"));
    });
    EXPECT_TRUE(music->isPlaying());
    Frames(3);
    holder->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    // Play on a hidden source is refused with a log line, and it isn't remembered for later.
    music->Play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Log::Contains("audio source Music: cannot play while disabled"));
    holder->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    // Showing the object starts the clip afresh; the 300 samples played before hiding are not
    // resumed.
    EXPECT_EQ(music->timeSamples(), 0);
    EXPECT_EQ(music->outputAudioMixerGroup()->name(), "Music");

    // Without playOnAwake, showing it plays nothing.
    music->SetPlayOnAwake(false);
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Source, BadRequestsAreLoggedAndChangeNothing) {
    // The source has no clip yet, so Play and a null one-shot fail in the same way, with the same
    // message and no entry in the play log.
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Log::Count("audio source Speaker: nothing to play"), 2u);
    EXPECT_TRUE(source->playLog().empty());

    source->SetClip(second);
    source->Play();
    // A position out of range is logged as rejected but still moves the source to the nearest
    // valid frame: 5000 becomes 999, the last one, and -1 s becomes 0.
    source->SetTimeSamples(5000);
    EXPECT_EQ(source->timeSamples(), 999);
    source->SetTime(-1.f);
    EXPECT_EQ(source->timeSamples(), 0);
    EXPECT_EQ(Log::Count("rejected"), 2u);
    source->SetTime(0.25f);
    // Seconds turn into samples at the clip's rate: 0.25 * 1000 = 250.
    EXPECT_EQ(source->timeSamples(), 250);
}

TEST_F(Source, CopyTakesTheSettingsButNotThePlayback) {
    source->SetClip(second);
    source->SetVolume(0.4f);
    source->SetLoop(true);
    // With play on awake left on, the copy could start by itself, and the check that playback
    // isn't copied would prove nothing.
    source->SetPlayOnAwake(false);
    source->Play();
    GameObject* copy = GameObject::Instantiate(*object);
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip(), second);
    EXPECT_EQ(copied->volume(), 0.4f);
    EXPECT_TRUE(copied->loop());
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_TRUE(copied->playLog().empty());
    copied->Play();
    // Moves both sources: the original, playing since before the copy was made, is now at 100 as
    // well.
    Frame();
    EXPECT_EQ(copied->timeSamples(), 100);
    GameObject::Destroy(copy);
    Frame();  // the destroyed copy leaves the audio step; the original plays on
    EXPECT_EQ(source->timeSamples(), 200);
}

} // namespace
