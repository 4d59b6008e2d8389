#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The kitchen door's trigger: at each release of the primary pointer it looks for a 2D
// collider under the pointer and takes the camera's x, and leads nowhere (the kitchen is
// entered from the living room's pan).
class gotoKitchen : public engine::Behaviour {
public:
    engine::Vector2 CurrentPosition{};
    engine::Vector3 mainCam{};
    engine::GameObject* CameraMrda = nullptr;

    void Update() override;
};
