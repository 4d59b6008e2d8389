#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
class Transform;
}

// The level-up panel's slide: once its button is pressed, the object glides on each frame
// towards the point 2 units left of the content, and keeps following it.
class LevelUpScroll : public engine::Behaviour {
public:
    float snapSpeed = 100.f;  // units per second
    engine::Transform* target = nullptr;
    float Screens = 0.f;  // not used
    engine::RectTransform* Content = nullptr;
    bool zoviDesno = false;

    // A button: starts the slide.
    void NextScreen();
    void Update() override;
    const engine::MethodTable& Methods() const override;
};
