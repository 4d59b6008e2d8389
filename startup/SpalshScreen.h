#pragma once
#include "engine/core/Behaviour.h"

// A splash: fades its logo in and opens the house after two seconds, or at once on a
// touch (the back key opens match three instead).
class SpalshScreen : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void loadMenuLevel();
    const engine::MethodTable& Methods() const override;

    engine::GameObject* logo = nullptr;
};
