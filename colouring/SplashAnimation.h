#pragma once
#include "engine/core/Behaviour.h"

// The colouring book's splash, standing in for its animation: 2 s after it is shown it
// ends itself through the shell (MainColoringScript::DeactivateSplashScreen).
class SplashAnimation : public engine::Behaviour {
public:
    static constexpr float kSeconds = 2.f;

    void OnEnable() override;
    void End();

    const engine::MethodTable& Methods() const override;
};
