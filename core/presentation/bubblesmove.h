#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class RawImage;
}

// Clouds that drift up without end: the raw image's texture scrolls vertically with game time.
class bubblesmove : public engine::Behaviour {
public:
    float scrollSpeed = 0.f;
    engine::RawImage* Oblaci = nullptr;

    void Update() override;
};
