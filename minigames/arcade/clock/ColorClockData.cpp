/*
 * Paints the parts of one clock for its resting and its active look. Both looks choose the hand's
 * picture, show or hide the inner ring and hand their two colours to SetCock. A part that is not
 * set is skipped, and without colorData the tints stay as they were.
 */
#include "minigames/arcade/clock/ColorClockData.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "minigames/arcade/clock/GameManagerData.h"

namespace {
void Show(engine::SpriteRenderer* r, bool shown) {
    if (r) r->gameObject().SetActive(shown);
}
void Tint(engine::SpriteRenderer* r, const engine::Color& c) {
    if (r) r->color = c;
}
void Picture(engine::SpriteRenderer* r, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, std::size_t i) {
    // An index past the end of the list keeps the present picture.
    if (r && i < sprites.size()) r->sprite = sprites[i];
}
} // namespace

void ColorClockData::DeActiveLock() {
    Picture(kim, spriteTarget, 0);
    if (colorData) SetCock(colorData->LevelColour(colorData->currenLevel), colorData->Clock);
    Show(intClock, false);
}

void ColorClockData::ActiveLock() {
    Picture(kim, spriteTarget, 1);
    Show(intClock, true);
    // The hand, ring and hub take the colour the face has at rest, so they stand out against the
    // ActiveClock face.
    if (colorData) SetCock(colorData->Clock, colorData->ActiveClock);
}

void ColorClockData::SetCock(const engine::Color& backGroundColor, const engine::Color& clockColor) {
    Tint(clock, clockColor);
    Tint(kim, backGroundColor);
    Tint(intClock, backGroundColor);
    Tint(center, backGroundColor);
}

// Only the four renderers are mapped; colorData and spriteTarget keep their values.
void ColorClockData::Remap(const engine::CloneMap& map) {
    clock = map.Map(clock);
    kim = map.Map(kim);
    intClock = map.Map(intClock);
    center = map.Map(center);
}
