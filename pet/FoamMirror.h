#pragma once
#include "pet/FoamBall.h"

// A foam ball with a scene object that mirrors it: `Sapunica` is shown exactly while the
// ball's mesh renderer is on. It has no tap rinse and no shrinking.
class FoamMirror : public FoamBall {
public:
    engine::GameObject* Sapunica = nullptr;

    void Update() override;
    const engine::MethodTable& Methods() const override;
};
