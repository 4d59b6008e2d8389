#pragma once
#include "engine/core/Behaviour.h"
#include "startup/HeldLoad.h"

namespace engine {
class Image;
}

// Loads the colouring book (scene 10) in the background behind a progress bar.
class Loading3 : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Image* LoadBar = nullptr;
    HeldLoad async;
};
