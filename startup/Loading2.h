#pragma once
#include "engine/core/Behaviour.h"
#include "startup/HeldLoad.h"

namespace engine {
class Image;
}

// Loads the 2048 (scene 12) in the background behind a progress bar.
class Loading2 : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Image* LoadBar = nullptr;
    HeldLoad async;
};
