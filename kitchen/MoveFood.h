#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// A flying ingredient: from when it first becomes active it eases towards the object tagged
// "foodcollider" (the mixer's mouth), by 2 x the frame time of the way each frame.
class MoveFood : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    engine::GameObject* Odrediste = nullptr;

    static constexpr const char* kTargetTag = "foodcollider";
    static constexpr float kRate = 2.f;

private:
    bool found_ = false;
};
