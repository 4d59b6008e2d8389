/*
 * Checks the sound behaviours mostly through the play log of an AudioSource, which notes the clip
 * and the source's volume at each play, so no sound has to be heard. Most tests build an object,
 * call or message it, or let frames pass, and read the log. The sound button has a fixture of its
 * own, driven by pointer input through a camera. The listener's volume and the stored "Volume"
 * setting are shared by the whole program, so the tests put them in place before building the
 * button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/sound/AudioOnOff.h"
#include "core/sound/GasiZvuk.h"
#include "core/sound/PlaySound.h"
#include "core/sound/RSoundPlay.h"
#include "core/sound/UISoundPlayer.h"
#include "core/sound/ZSound1.h"
#include "core/sound/ZSound2.h"
#include "core/sound/audioManager.h"
#include "core/sound/changeRandomBGSOUND.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Random.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Sounds = testkit::EngineTest;

// One second of mono sound: 44100 samples at 44100 a second. The name is what the play log
// reports, so tests tell clips apart by it.
std::shared_ptr<AudioClip> Clip(const std::string& name) { return AudioClip::Create(name, 44100, 1, 44100); }

// Both players share one source and set its volume as they play, so the volume has to be read from
// the log entry of each play and not from the source afterwards.
TEST_F(Sounds, ClickPlayersPutTheirClipOnTheSourceAtTheirVolume) {
    auto& src = GameObject::Create("Src")->AddComponent<AudioSource>();
    GameObject* o = GameObject::Create("Buttons");
    auto& z1 = o->AddComponent<ZSound1>();
    z1.Anim_1 = Clip("a");
    z1._audioSrc = &src;
    auto& z2 = o->AddComponent<ZSound2>();
    z2.Anim_1 = Clip("b");
    z2.Anim_2 = Clip("c");
    z2._audioSrc = &src;
    struct Case {
        const char* method;
        const char* clip;
        float volume;
    };
    // SendMessage looks the method up by its text, so these names must stay as they are in the
    // method tables. Exactly one entry in the log shows that only one of the two players answered.
    // ZSoundClick3 plays Anim_2 and ZSoundClick4 plays Anim_1.
    for (const Case c : {Case{"SoundClick", "a", 0.4f}, Case{"ZSoundClick3", "c", 0.7f}, Case{"ZSoundClick4", "b", 0.7f}}) {
        src.ClearPlayLog();
        o->SendMessage(c.method);
        ASSERT_EQ(src.playLog().size(), 1u) << c.method;
        EXPECT_EQ(src.playLog()[0].clip, c.clip);
        EXPECT_FLOAT_EQ(src.playLog()[0].sourceVolume, c.volume);
    }
    // These two messages leave the source alone.
    src.ClearPlayLog();
    o->SendMessage("ZSoundClick");
    o->SendMessage("ZSoundClick2");
    EXPECT_TRUE(src.playLog().empty());
    // A missing clip gives a log line with the object's name, and the call returns normally.
    z1.Anim_1 = nullptr;
    z1.SoundClick();
    EXPECT_TRUE(Log::Contains("sound Buttons: no source or clip to play"));
}

// Neither player is handed a source; both use the one on their own object. No frame passes before
// the calls, so the source must be found without waiting for one.
TEST_F(Sounds, OwnSourcePlayersFindTheirSource) {
    GameObject* o = GameObject::Create("Ui");
    auto& src = o->AddComponent<AudioSource>();
    auto& ui = o->AddComponent<UISoundPlayer>();
    ui.ConfirmationSound = Clip("ok");
    ui.CoinSound = Clip("coin");
    auto& r = o->AddComponent<RSoundPlay>();
    r.Anim_1 = Clip("r");
    ui.PlayCoinSound();
    r.SoundClick();
    ASSERT_EQ(src.playLog().size(), 2u);
    EXPECT_EQ(src.playLog()[0].clip, "coin");
    EXPECT_FLOAT_EQ(src.playLog()[0].sourceVolume, 0.5f);
    EXPECT_FLOAT_EQ(src.playLog()[1].sourceVolume, 0.7f);
}

class Toggle : public Sounds {
protected:
    AudioOnOff* toggle = nullptr;
    AudioSource* click = nullptr;
    GameObject* button = nullptr;

    // Kept apart from SetUp so that a test can first store a "Volume" or set the listener, which
    // the toggle reads when it starts in the frame at the end.
    void Build() {
        GameObject* cam = GameObject::Create("Cam");
        cam->SetTag(Camera::kMainCameraTag);
        auto& c = cam->AddComponent<Camera>();
        c.SetOrthographic(true);
        cam->transform().SetPosition({0, 0, -10});
        button = GameObject::Create("Sound");
        button->AddComponent<SpriteRenderer>();
        button->AddComponent<BoxCollider2D>().SetSize({2, 2});
        click = &button->AddComponent<AudioSource>();
        // Without this the source could play by itself at the start, and the log would no longer
        // count presses only.
        click->SetPlayOnAwake(false);
        click->SetClip(Clip("click"));
        toggle = &button->AddComponent<AudioOnOff>();
        // The four sprites differ only in name, which is how Look tells which one is shown. They
        // are set before the first frame, when the toggle picks its picture.
        for (auto [field, name] : {std::pair{&toggle->volume_on_normal, "on"}, std::pair{&toggle->volume_off_normal, "off"},
                                    std::pair{&toggle->volume_on_Pressed, "onPressed"},
                                    std::pair{&toggle->volume_off_Pressed, "offPressed"}}) {
            *field = Sprite::Create(std::make_shared<Texture2D>(1, 1));
            (*field)->SetName(name);
        }
        Frame();
    }
    std::string Look() const { return button->GetComponent<SpriteRenderer>()->sprite->name(); }
    // The middle of a screen of 1080 by 1920, where the camera shows the button standing at the
    // world's origin.
    Vector2 Centre() const { return {540, 960}; }
};

// With nothing stored the button shows sound on but does not write to the listener. 0.6 is used
// because it is neither 0 nor 1, so either value being written would show.
TEST_F(Toggle, AFirstLaunchShowsSoundOnAndLeavesTheListener) {
    AudioListener::SetVolume(0.6f);
    Build();
    EXPECT_FALSE(toggle->muted);
    EXPECT_EQ(Look(), "on");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f);
    EXPECT_TRUE(Log::Contains("1-volume"));
    // The volume is static and would carry over into later tests.
    AudioListener::Reset();
}

// A press changes only the picture here; the setting, the listener and the resting picture are
// checked after the release. Each pointer event gets a frame of its own, because the queue is read
// when a frame runs. The fallback of -1 keeps a stored 0 apart from nothing stored.
TEST_F(Toggle, TwoClicksStoreZeroThenOneAndLeaveTheListenerAtOne) {
    Build();
    Input::PushPointerDown(Centre());
    Frame();
    EXPECT_EQ(Look(), "onPressed");
    Input::PushPointerUp(Centre());
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), 0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_EQ(Look(), "off");
    Input::PushPointerDown(Centre());
    Frame();
    Input::PushPointerUp(Centre());
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_EQ(Look(), "on");
}

// A stored 0 starts the button muted with the listener at 0. Pressing it still plays the click on
// its source, and only a release over the button would switch the sound.
TEST_F(Toggle, APressWhileMutedClicksAndAReleaseOutsideChangesNothingElse) {
    PlayerPrefs::SetInt("Volume", 0);
    Build();
    EXPECT_TRUE(toggle->muted);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    Input::PushPointerDown(Centre());
    Frame();
    EXPECT_EQ(Look(), "offPressed");
    EXPECT_EQ(click->playLog().size(), 1u);
    // The pointer leaves the button in a frame before the release, so the release at (10, 10) lies
    // outside the 2 by 2 collider and just restores the resting picture.
    Input::PushPointerMove({10, 10});
    Frame();
    Input::PushPointerUp({10, 10});
    Frame();
    EXPECT_EQ(Look(), "off");
    EXPECT_TRUE(toggle->muted);
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), 0);
    AudioListener::Reset();
}

// A text stored where a whole number is expected counts as no setting, so the button starts as on
// a first launch.
TEST_F(Toggle, AWrongTypedVolumeReadsAsSoundOn) {
    PlayerPrefs::SetString("Volume", "loud");
    Build();
    EXPECT_FALSE(toggle->muted);
}

// With several clips the draw leaves out the last, so three clips give only the first two. Forty
// seeds make it practically certain that both turn up, and the set comparison fails if the third
// ever does.
TEST_F(Sounds, TheBackgroundMusicNeverPicksTheLastClip) {
    std::set<std::string> heard;
    for (int seed = 0; seed < 40; ++seed) {
        // The seed has to be set before the frame, since the clip is drawn when the behaviour
        // starts.
        Random::InitState(static_cast<std::uint32_t>(seed));
        GameObject* o = GameObject::Create("Music" + std::to_string(seed));
        auto& src = o->AddComponent<AudioSource>();
        src.SetPlayOnAwake(false);
        o->AddComponent<changeRandomBGSOUND>().bgMusics = {Clip("one"), Clip("two"), Clip("three")};
        Frame();
        ASSERT_EQ(src.playLog().size(), 1u);
        heard.insert(src.playLog()[0].clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"one", "two"}));
    // A list of one is the exception and plays its only clip, and an empty list plays nothing and
    // logs a line.
    GameObject* single = GameObject::Create("Single");
    auto& s = single->AddComponent<AudioSource>();
    single->AddComponent<changeRandomBGSOUND>().bgMusics = {Clip("only")};
    GameObject::Create("None")->AddComponent<changeRandomBGSOUND>();
    Frame();
    EXPECT_EQ(s.playLog().back().clip, "only");
    EXPECT_TRUE(Log::Contains("music: nothing to play"));
}

// The messages reach the holder through its object's name, "audio", and act on the separate source
// in Muzika. The holder's own source is set back to pitch 1 at the start, whatever pitch it had
// and whatever pitchSnd holds.
TEST_F(Sounds, TheMusicHolderAnswersTheCarGamesMessages) {
    GameObject* o = GameObject::Create("audio");
    auto& own = o->AddComponent<AudioSource>();
    own.SetPitch(2.f);
    auto& music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music.SetClip(Clip("theme"));
    music.SetLoop(true);
    auto& holder = o->AddComponent<audioManager>();
    holder.Muzika = &music;
    holder.Boom = Clip("boom");
    audioManager::pitchSnd = 1.7f;
    Frame();
    EXPECT_FLOAT_EQ(own.pitch(), 1.f);
    GameObject::SendMessageTo("audio", "CallSound");
    EXPECT_EQ(music.playLog().back().clip, "theme");
    // Boom1 borrows the music source, so it also turns looping off; otherwise the boom would
    // repeat.
    GameObject::SendMessageTo("audio", "Boom1");
    EXPECT_EQ(music.playLog().back().clip, "boom");
    EXPECT_FALSE(music.loop());
    GameObject::SendMessageTo("audio", "Stop");
    EXPECT_FALSE(music.isPlaying());
}

// -80 decibels is the mixer's silence. The behaviour gets a bare pointer, so the shared pointer
// here must stay alive while the frame runs.
TEST_F(Sounds, TheSilencerMutesTheMixer) {
    auto mixer = AudioMixer::Default();
    GameObject::Create("Mute")->AddComponent<GasiZvuk>().mixer = mixer.get();
    Frame();
    float v = 0;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", v));
    EXPECT_FLOAT_EQ(v, -80.f);
}

TEST_F(Sounds, OnlyThePlayerSetsOffAContactSound) {
    GameObject* bell = GameObject::Create("Bell");
    auto& src = bell->AddComponent<AudioSource>();
    src.SetPlayOnAwake(false);
    src.SetClip(Clip("ding"));
    bell->AddComponent<BoxCollider2D>().SetIsTrigger(true);
    bell->AddComponent<PlaySound>();
    // Each mover starts 5 units away, clear of the bell, and is then placed on it, so the contact
    // begins while the test is watching. Without gravity nothing but this move can cause it.
    for (const char* tag : {"Enemy", "Player"}) {
        GameObject* mover = GameObject::Create(tag);
        mover->SetTag(tag);
        mover->transform().SetPosition({5, 0, 0});
        mover->AddComponent<BoxCollider2D>();
        auto& body = mover->AddComponent<Rigidbody2D>();
        body.SetGravityScale(0);
        Frames(2);
        mover->transform().SetPosition({0, 0, 0});
        Frames(3);
        if (std::string(tag) == "Enemy") {
            EXPECT_TRUE(src.playLog().empty());
        }
        // The Enemy must be gone before the Player arrives, so that the single play can come only
        // from the Player.
        GameObject::Destroy(mover);
        Frame();
    }
    ASSERT_EQ(src.playLog().size(), 1u);
    // The pitch is drawn anew for a play, so only its range can be checked.
    EXPECT_GE(src.pitch(), 0.8f);
    EXPECT_LE(src.pitch(), 1.2f);
}

} // namespace
