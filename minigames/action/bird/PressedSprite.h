#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}

// A sprite button of the bird game (on an object with a collider): it shows `pressed`
// while the pointer is down on it and `normal` again at the release; a release over it is
// its click.
class PressedSprite : public engine::Behaviour {
public:
    engine::SpriteRenderer* render = nullptr;
    std::shared_ptr<engine::Sprite> normal, pressed;

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseUpAsButton() override { Click(); }

protected:
    // The click. Some buttons also sound on the press.
    virtual void Click() = 0;
    virtual bool SoundsOnPress() const { return true; }
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    void PlaySound();
};
