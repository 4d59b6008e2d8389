/*
 * Keeps the voice buttons in step with playback. OnStartPlaying turns all six off, and
 * OnStopPlaying brings them back through SetNormalVoice, which also records Normal as the modifier
 * in use.
 */
#include "pet/AudioRecorderUIScript.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

// Each enable starts again from the normal voice, whatever state the buttons were left in.
void AudioRecorderUIScript::OnEnable() { SetNormalVoice(); }

// The normal button is the one left off, as its voice is already in use. Unset buttons and an
// unset source are skipped.
void AudioRecorderUIScript::SetNormalVoice() {
    if (normalButton) normalButton->SetInteractable(false);
    for (engine::Button* b : {alienButton, babyButton, heliumButton, horrorButton, roboticButton})
        if (b) b->SetInteractable(true);
    if (audioPlayer) audioPlayer->SetOutputAudioMixerGroup(normalMixer);
    lastModifierBeforePlayback_ = Modifiers::Normal;
}

void AudioRecorderUIScript::OnStartPlaying() {
    for (engine::Button* b : {normalButton, alienButton, babyButton, heliumButton, horrorButton, roboticButton})
        if (b) b->SetInteractable(false);
}

void AudioRecorderUIScript::OnStopPlaying() {
    if (lastModifierBeforePlayback_ == Modifiers::Normal) SetNormalVoice();
}

const engine::MethodTable& AudioRecorderUIScript::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<AudioRecorderUIScript>(Behaviour::Methods())
                                                 .Add("SetNormalVoice", &AudioRecorderUIScript::SetNormalVoice)
                                                 .Add("OnStartPlaying", &AudioRecorderUIScript::OnStartPlaying)
                                                 .Add("OnStopPlaying", &AudioRecorderUIScript::OnStopPlaying);
    return table;
}
