#pragma once
#include "engine/core/Behaviour.h"
#include "startup/HeldLoad.h"

namespace engine {
class Image;
}
class adsKovo;

// The return loader: loads the house with a progress bar (scene 7, the way back from the
// mini-games).
class Loading1 : public engine::Behaviour {
public:
    // Set when it runs outside the boot scene; the house keeps its loading cover up until
    // the first room restore clears it.
    static inline bool ShowLoading = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Image* LoadBar = nullptr;
    bool focus = false;
    adsKovo* status = nullptr;
    HeldLoad async;
};
