#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// What the living room's tap triggers share: the pointer position each frame, and the x of
// the camera object that the room's swipe moves, taken when the pointer goes down on the
// trigger. A release of that pointer (wherever) is a tap only if the main camera stands
// exactly where it stood then: a swipe that pans it by any amount is no tap.
class DoorTap : public engine::Behaviour {
public:
    engine::Vector2 CurrentPosition{};
    engine::Vector3 mainCam{};
    engine::GameObject* CameraMrda = nullptr;

    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

protected:
    // The room the trigger leads to.
    virtual void Enter() = 0;
    void TakeCameraX();
};
