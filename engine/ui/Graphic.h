#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas in its object's rectangle. A graphic that is a raycast
// target takes the pointer when it is drawn (shown, enabled, on a drawn canvas) and the
// pointer is inside its rectangle on the screen.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object; none when it is on no canvas.
    Canvas* canvas() const;
    bool isDrawn() const;
    bool Raycast(Vector2 screenPosition) const;

    void Awake() override;
};

} // namespace engine
