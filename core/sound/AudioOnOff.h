#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
class Sprite;
class Transform;
}

// The sound switch of a mini-game screen: a sprite button whose click mutes or unmutes the
// whole game (listener volume 0 or 1) and keeps the choice under "Volume".
//
// Log line: "<v>-volume" (the stored value read at start).
class AudioOnOff : public engine::Behaviour {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    engine::Transform* CandyS = nullptr;  // not used
    bool muted = false;
    engine::SpriteRenderer* render = nullptr;
    SpritePtr volume_on_normal, volume_off_normal, volume_on_Pressed, volume_off_Pressed;
    void* skin = nullptr;  // not used

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseUpAsButton() override;

private:
    void Show(const SpritePtr& look);
    void PlayClick();
};
