#pragma once
#include "base/LoaderFlags.h"
#include "engine/core/Behaviour.h"
#include "startup/HeldLoad.h"

namespace engine {
class Image;
}
class adsKovo;

// The return loader: loads the house with a progress bar (scene 7, the way back from the
// mini-games).
// Its flag ShowLoading (set when it runs outside the boot scene) is the house's to read
// and clear: Loading1Flags.
class Loading1 : public engine::Behaviour, public Loading1Flags {
public:

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Image* LoadBar = nullptr;
    bool focus = false;
    adsKovo* status = nullptr;
    HeldLoad async;
};
