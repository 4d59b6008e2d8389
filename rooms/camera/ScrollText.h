#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// A texture that scrolls sideways on its object's material: the offset of its main texture
// grows by `Scroll` each second.
class ScrollText : public engine::Behaviour {
public:
    engine::Vector2 Scroll{0.05f, 0.f};
    engine::Vector2 Offset{0.f, 0.f};
    void Update() override;
};
