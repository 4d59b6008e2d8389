#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// A drag pan between `outerLeft` and `outerRight` that glides back to `target` after 3 s
// without a touch. The drag moves the object only in a frame that reports the pointer both
// held and released, which a single pointer never does.
class zoomin1 : public engine::Behaviour {
public:
    static constexpr float kGlideAfter = 3.f;
    static constexpr float kGlideSpeed = 20.f;

    engine::Transform* target = nullptr;
    float dragSpeed = 2.f;
    engine::Vector3 dragOrigin{};
    float outerLeft = 0.f;
    float outerRight = 0.f;
    float Timer = 0.f;
    static inline bool cameraDragging = true;  // never cleared
    static inline bool canClick = false;

    void Update() override;
};
