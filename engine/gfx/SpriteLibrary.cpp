/*
 * Caches one sprite per path, building it from TextureLibrary's texture on the first Load.
 * Failures are cached as well, so Load does not try them again until the entry is replaced, erased
 * or cleared.
 */
#include "engine/gfx/SpriteLibrary.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureLibrary.h"

namespace engine {
namespace {
// A path's sprite, or nullptr once it was found missing or unreadable.
std::unordered_map<std::string, std::shared_ptr<Sprite>>& sprites() {
    static std::unordered_map<std::string, std::shared_ptr<Sprite>> s;
    return s;
}
} // namespace

std::shared_ptr<Sprite> SpriteLibrary::Load(const std::string& path) {
    // Tests for the entry, not the pointer: a stored nullptr is an answer too.
    if (auto it = sprites().find(path); it != sprites().end()) return it->second;
    bool missing = false;
    std::shared_ptr<Sprite> sprite;
    if (auto texture = TextureLibrary::Find(path, missing)) {
        sprite = Sprite::Create(std::move(texture));
        if (sprite) sprite->SetName(TextureLibrary::FileName(path));
    } else if (missing) {
        // Without a texture and without the missing flag, the picture was unreadable, which is
        // reported further down.
        Log::Warning("sprite missing: " + path);
    }
    sprites()[path] = sprite;
    return sprite;
}

void SpriteLibrary::Register(const std::string& path, std::shared_ptr<Sprite> sprite) {
    if (sprite) sprites()[path] = std::move(sprite);
    else sprites().erase(path);
}

void SpriteLibrary::Clear() { sprites().clear(); }

} // namespace engine
