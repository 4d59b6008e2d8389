#pragma once
#include "engine/core/Behaviour.h"

// Two developer buttons: straight to the car game, or to the return scene.
class test : public engine::Behaviour {
public:
    void OpenTest();
    void LoadTest();
    const engine::MethodTable& Methods() const override;
};
