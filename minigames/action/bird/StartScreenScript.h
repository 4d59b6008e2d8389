#pragma once
#include "engine/core/Behaviour.h"

// The start picture: shown when the play scene starts, with the bird hanging without
// gravity behind it; the first tap hides it and lets the bird fall.
class StartScreenScript : public engine::Behaviour {
public:
    static inline bool sawOnce = false;
    engine::GameObject* DialogObject = nullptr;

    void Start() override;
    void Update() override;
};
