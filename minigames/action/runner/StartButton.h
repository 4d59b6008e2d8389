#pragma once
#include "engine/core/Behaviour.h"

// The runner's first-run start button.
class StartButton : public engine::Behaviour {
public:
    static constexpr const char* kMainSceneName = "main";
    void StartGame();
    const engine::MethodTable& Methods() const override;
};
