/*
 * Swaps the button's picture and plays its sound; a missing renderer or audio source is skipped,
 * and the click goes through either way.
 */
#include "minigames/action/bird/PressedSprite.h"

#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"

void PressedSprite::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (render) render->sprite = sprite;
}

void PressedSprite::PlaySound() {
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
}

void PressedSprite::OnMouseDown() {
    Show(pressed);
    if (SoundsOnPress()) PlaySound();
}

void PressedSprite::OnMouseUp() { Show(normal); }
