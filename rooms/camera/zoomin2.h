#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// A drag pan that eases 4 % of the way each frame to its target x; a drag to the right,
// below `outerRight`, sets the target to the drag's viewport travel.
class zoomin2 : public engine::Behaviour {
public:
    static constexpr float kEase = 0.04f;
    static constexpr float kGlideSpeed = 20.f;

    engine::Transform* target = nullptr;
    float dragSpeed = 2.f;
    engine::Vector3 dragOrigin{};
    float outerLeft = 0.f;
    float outerRight = 0.f;
    float Timer = 0.f;  // not used
    static inline bool cameraDragging = true;  // never cleared
    static inline bool canClick = false;
    float VelocityMove = 0.f;
    float CameraTarget = 0.f;
    float Razlika = 0.f;

    void Awake() override;
    void Update() override;
    // Glides towards `target`; nothing calls it.
    void BackTOCentar();
};
