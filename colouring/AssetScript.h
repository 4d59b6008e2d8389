#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
class Texture2D;
}

// The colouring book's catalogue: the line-art pictures (a picture's id is its index) and
// each one's catalogue icon. Pictures 0 to 11 are free; a higher one is locked until the
// preference "unlocked<id>" is set. Every picture is square.
class AssetScript : public engine::Behaviour {
public:
    static constexpr int kFreePictures = 12;

    std::vector<std::shared_ptr<engine::Texture2D>> imageSet;
    std::vector<std::shared_ptr<engine::Sprite>> setIcons;

    // Whether `id` is a picture of the catalogue.
    bool Has(int id) const { return id >= 0 && id < static_cast<int>(imageSet.size()); }
    int count() const { return static_cast<int>(imageSet.size()); }
};
