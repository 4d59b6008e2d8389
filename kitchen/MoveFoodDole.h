#pragma once
#include "engine/core/Behaviour.h"

// The finished dish coming down: it eases towards a point 7.5 above the object tagged
// "Tanjir" (the plate), by 4 x the frame time of the way each frame.
class MoveFoodDole : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::GameObject* Odrediste = nullptr;

    static constexpr const char* kTargetTag = "Tanjir";
    static constexpr float kRate = 4.f;
    static constexpr float kAbove = 7.5f;
};
