#pragma once
#include <memory>
#include <string>

namespace engine {

class Sprite;

// Sprites by path, read like TextureLibrary's pictures ("<path>.png" under the read-only
// folder, or a texture registered under the path): the whole picture, pivot in the
// centre, 100 pixels per unit, named after the file without ".png". Each path is read
// once and gives the same sprite from then on, sharing its texture with TextureLibrary.
//
// A missing picture gives nullptr and logs "sprite missing: <path>" once; a malformed one
// is logged by TextureLibrary and also gives nullptr. Code can register an in-memory
// sprite under a path; the engine empties the library on each reset.
class SpriteLibrary {
public:
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // Replaces what the path gave; nullptr forgets the path.
    static void Register(const std::string& path, std::shared_ptr<Sprite> sprite);
    static void Clear();

private:
    SpriteLibrary() = delete;
};

} // namespace engine
