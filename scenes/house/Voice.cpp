#include "scenes/house/Voice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "pet/AudioPlayer.h"
#include "pet/AudioRecorder.h"
#include "pet/AudioRecorderUIScript.h"
#include "pet/SceneManagerPrica.h"

using engine::GameObject;

namespace {
constexpr const char* kMixer = "mixerPlayer";
constexpr const char* kGroup = "normalMixer";
// The stored values that make the pet's voice sound changed: half an octave up, windows of
// 2048 samples.
constexpr float kStoredPitch = 1.5f;
constexpr float kStoredWindow = 2048.f;
} // namespace

VoiceObjects BuildVoice(GameObject* parent) {
    // The mixer is an asset: a later house start finds it as it was left.
    auto mixer = engine::AudioMixer::Find(kMixer);
    if (!mixer) {
        mixer = engine::AudioMixer::Create(kMixer);
        mixer->ExposeParameter(SceneManagerPrica::kPitchShifter, kStoredPitch);
        mixer->ExposeParameter(SceneManagerPrica::kFFTShifter, kStoredWindow);
    }
    auto group = mixer->AddGroup(kGroup);
    group->SetPitchShift(SceneManagerPrica::kPitchShifter, SceneManagerPrica::kFFTShifter);

    VoiceObjects o{};
    o.root = GameObject::Create("Voice", parent);
    GameObject* ears = GameObject::Create("VoiceRecorder", o.root);
    auto& live = ears->AddComponent<engine::AudioSource>();
    live.SetPlayOnAwake(false);
    live.SetMute(true);  // heard only by the level measure
    live.SetVolume(1.f);
    o.recorder = &ears->AddComponent<AudioRecorder>();

    GameObject* mouth = GameObject::Create("VoicePlayer", o.root);
    auto& speaker = mouth->AddComponent<engine::AudioSource>();
    speaker.SetPlayOnAwake(false);
    speaker.SetOutputAudioMixerGroup(group);
    o.player = &mouth->AddComponent<AudioPlayer>();

    o.modifiers = &o.root->AddComponent<AudioRecorderUIScript>();
    o.modifiers->normalMixer = group;
    o.modifiers->audioPlayer = &speaker;
    o.player->audioUIScript = o.modifiers;
    o.controller = &o.root->AddComponent<SceneManagerPrica>();
    o.controller->recorder = o.recorder;
    o.controller->player = o.player;
    o.controller->mixerPlayer = mixer;
    return o;
}
