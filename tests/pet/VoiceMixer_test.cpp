// The voice controller's mixer controls: the scroll bars set from the mixer at start, their
// values mapped onto the pitch (0.5 to 2) and the window (256 to 4096), and the toggle that
// takes both back to pitch 1 and 2048 through the bars.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "pet/SceneManagerPrica.h"
#include "support/EngineFixture.h"

namespace {

using VoiceMixer = testkit::EngineTest;

TEST_F(VoiceMixer, TheBarsDriveTheMixerAndTheToggleResetsThem) {
    auto mixer = engine::AudioMixer::Create("mixerPlayer");
    mixer->ExposeParameter(SceneManagerPrica::kPitchShifter, 1.25f);
    mixer->ExposeParameter(SceneManagerPrica::kFFTShifter, 1216.f);
    engine::GameObject* o = engine::GameObject::Create("Voice");
    auto& pitch = engine::GameObject::Create("Pitch", o)->AddComponent<engine::Slider>();
    auto& window = engine::GameObject::Create("Window", o)->AddComponent<engine::Slider>();
    auto& toggle = engine::GameObject::Create("Toggle", o)->AddComponent<engine::Toggle>();
    auto& voice = o->AddComponent<SceneManagerPrica>();
    voice.mixerPlayer = mixer;
    voice.scrollBarPitch = &pitch;
    voice.scrollBarFFT = &window;
    pitch.onValueChanged.AddListener([&](float v) { voice.UpdateScrollBarPitch(v); });
    window.onValueChanged.AddListener([&](float v) { voice.UpdateScrollBarFFT(v); });
    Frame();
    EXPECT_FLOAT_EQ(pitch.value(), 0.5f);
    EXPECT_FLOAT_EQ(window.value(), 0.25f);

    float v = 0;
    pitch.SetValue(1.f);
    mixer->GetFloat(SceneManagerPrica::kPitchShifter, v);
    EXPECT_FLOAT_EQ(v, 2.f);
    window.SetValue(0.1f);
    mixer->GetFloat(SceneManagerPrica::kFFTShifter, v);
    EXPECT_FLOAT_EQ(v, 640.f);  // as the line gives it, not a power of two

    toggle.SetIsOnWithoutNotify(false);
    voice.UpdateToggleAudioMixer(&toggle);
    EXPECT_FALSE(pitch.interactable());
    mixer->GetFloat(SceneManagerPrica::kPitchShifter, v);
    EXPECT_NEAR(v, 1.f, 1e-5f);
    mixer->GetFloat(SceneManagerPrica::kFFTShifter, v);
    EXPECT_NEAR(v, 2048.f, 1e-2f);
    toggle.SetIsOnWithoutNotify(true);
    voice.UpdateToggleAudioMixer(&toggle);
    EXPECT_TRUE(window.interactable());
    voice.UpdateToggleAudioMixer(nullptr);  // no toggle: nothing
}

} // namespace
