#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
class Button;
}

// The voice's modifier buttons and the route of the playback source: the normal voice goes
// through `normalMixer`. The buttons are off while a phrase plays.
class AudioRecorderUIScript : public engine::Behaviour {
public:
    enum class Modifiers { Normal = 0, Alien = 1, Baby = 2, Helium = 3, Horror = 4, Robotic = 5 };

    engine::Button* normalButton = nullptr;
    engine::Button* alienButton = nullptr;
    engine::Button* babyButton = nullptr;
    engine::Button* heliumButton = nullptr;
    engine::Button* horrorButton = nullptr;
    engine::Button* roboticButton = nullptr;
    std::shared_ptr<engine::AudioMixerGroup> normalMixer;
    engine::AudioSource* audioPlayer = nullptr;  // the playback source

    void OnEnable() override;
    // The normal button off, the other five on, the playback through `normalMixer`.
    void SetNormalVoice();
    void OnStartPlaying();
    void OnStopPlaying();
    Modifiers lastModifierBeforePlayback() const { return lastModifierBeforePlayback_; }
    const engine::MethodTable& Methods() const override;

private:
    Modifiers lastModifierBeforePlayback_ = Modifiers::Normal;
};
