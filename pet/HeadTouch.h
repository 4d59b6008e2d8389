#pragma once
#include "engine/core/Behaviour.h"

// Head taps on the pet's head collider, with a three-tap combo: quick taps (each within
// `Granica` of the previous release) set "glavaUdarac" to 0, 1, 2 and keep 2; after `Granica`
// without a head release the combo returns to -1. Each tap earns a happiness point once the
// tutorial is done. In the bedroom the awake pet plays "sp glava"; the sleeping pet plays
// "sp udarac" when the pointer goes down.
class HeadTouch : public engine::Behaviour {
public:
    int _cnt = -1;
    float Timer = 0.f;
    float Granica = 0.7f;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
};
