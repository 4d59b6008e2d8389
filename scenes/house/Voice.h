#pragma once

class AudioPlayer;
class AudioRecorder;
class AudioRecorderUIScript;
class SceneManagerPrica;
namespace engine {
class GameObject;
}

// The pet's voice, shown for the whole house: "VoiceRecorder" (the microphone's capture on
// its own source, muted at volume 1), "VoicePlayer" (the phrase played through the group
// "normalMixer" of the mixer "mixerPlayer", whose pitch shift reads "PitchShifter", stored
// 1.5, and "FFTShifter", 2048), and "Voice" with the controller and the modifier script. The
// controller has no buttons, labels, scroll bars or toggle in the house.
struct VoiceObjects {
    engine::GameObject* root;
    AudioRecorder* recorder;
    AudioPlayer* player;
    SceneManagerPrica* controller;
    AudioRecorderUIScript* modifiers;
};
VoiceObjects BuildVoice(engine::GameObject* parent = nullptr);
