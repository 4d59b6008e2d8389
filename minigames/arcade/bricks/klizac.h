#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// The bricks game's paddle handle: dragging it slides the paddle along its line under the
// pointer.
class klizac : public engine::Behaviour {
public:
    static constexpr float kLineY = -3.3f;
    static constexpr float kDepth = 90.f;

    engine::Vector3 _screenPoint{};
    engine::Vector3 _offset{};
    engine::GameObject* klizac1 = nullptr;
    engine::Vector3 pos{};

    void OnMouseDrag() override;
};
