#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

// A drag handler on a control of the painting screen: while the control is dragged a
// preview shows the colour in use.
class SliderScript : public engine::Behaviour {
public:
    engine::GameObject* preview = nullptr;
    engine::Image* sliderBoundColorPreviewDisplay = nullptr;

    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
};
