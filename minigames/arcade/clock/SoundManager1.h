#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}
class GameManagerData;

// The clock jump's sound player: one source, silent while the game's sound is off.
class SoundManager1 : public engine::Behaviour {
public:
    GameManagerData* gameData = nullptr;
    engine::AudioSource* audioSound = nullptr;

    void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip);
};
