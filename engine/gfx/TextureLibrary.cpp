/*
 * Maps each path to a slot that remembers a texture or the failure to get one. Find does the
 * reading and fills the slot; Load wraps it and adds the warning for a missing picture, while
 * SpriteLibrary calls Find directly and words its own.
 */
#include "engine/gfx/TextureLibrary.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// A null texture with missing set means there was no file; null without it means the file could
// not be read or decoded.
struct Slot {
    std::shared_ptr<Texture2D> texture;
    bool missing = false;
    bool missingLogged = false;
};

std::unordered_map<std::string, Slot>& slots() {
    static std::unordered_map<std::string, Slot> s;
    return s;
}

} // namespace

std::string TextureLibrary::FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A path without a slash is already a file name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Texture2D> TextureLibrary::Find(const std::string& path, bool& missing) {
    if (auto it = slots().find(path); it != slots().end()) {
        missing = it->second.missing;
        return it->second.texture;
    }
    // Read once; a failure is remembered like a picture.
    Slot& slot = slots()[path];
    const std::string file = path + ".png";
    // Set before any return, so the slot made above records the outcome even when no texture
    // follows.
    missing = slot.missing = !Resources::Exists(file);
    if (missing) return nullptr;
    const auto bytes = Resources::ReadBytes(file);  // logs why it could not
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>();
    std::string error;
    if (!texture->Decode(*bytes, error)) {
        Log::Error("picture malformed: " + file + ": " + error);
        return nullptr;
    }
    texture->SetName(FileName(path));
    // Reached on success alone; the earlier returns leave the slot's texture null, and later calls
    // get that null back.
    slot.texture = texture;
    return texture;
}

std::shared_ptr<Texture2D> TextureLibrary::Load(const std::string& path) {
    bool missing = false;
    auto texture = Find(path, missing);
    // Find has already made this slot. Keeping the logged flag here lets a path that was first
    // tried as a sprite still get its texture warning once.
    Slot& slot = slots()[path];
    if (missing && !slot.missingLogged) {
        slot.missingLogged = true;
        Log::Warning("texture missing: " + path);
    }
    return texture;
}

void TextureLibrary::Register(const std::string& path, std::shared_ptr<Texture2D> texture) {
    if (!texture) {
        // Erasing drops the flags too, so a file that is still missing is warned about again.
        slots().erase(path);
        return;
    }
    // A fresh slot also clears an earlier missing mark.
    slots()[path] = Slot{std::move(texture), false, false};
}

void TextureLibrary::Clear() { slots().clear(); }

} // namespace engine
