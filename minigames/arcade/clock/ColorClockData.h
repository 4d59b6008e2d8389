#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class CloneMap;
class Sprite;
class SpriteRenderer;
}
class GameManagerData;

// How one clock looks: its face, hand, inner ring and hub, and the hand's two pictures
// (resting and current).
class ColorClockData {
public:
    GameManagerData* colorData = nullptr;
    engine::SpriteRenderer* clock = nullptr;
    engine::SpriteRenderer* kim = nullptr;
    engine::SpriteRenderer* intClock = nullptr;
    engine::SpriteRenderer* center = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> spriteTarget;

    // Resting: the hand, ring and hub in the level's background colour, the ring hidden.
    void DeActiveLock();
    // The current clock: the active hand, the ring shown.
    void ActiveLock();
    // The face takes `clockColor`; hand, ring and hub `backGroundColor`.
    void SetCock(const engine::Color& backGroundColor, const engine::Color& clockColor);
    // Points at the copy's renderers after an Instantiate.
    void Remap(const engine::CloneMap& map);
};
