#pragma once
#include "engine/core/Behaviour.h"
#include "startup/HeldLoad.h"

namespace engine {
class AudioSource;
class Image;
}

// The colouring book's way home: each time it is shown it stops the music and loads the
// house behind a progress bar.
class LoadinMain : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    HeldLoad async;
    engine::Image* LoadBar = nullptr;
    engine::AudioSource* BackSound = nullptr;
};
