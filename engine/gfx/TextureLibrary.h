#pragma once
#include <memory>
#include <string>

namespace engine {

class Texture2D;

// Pictures that ship with the game, by path: Load("Textures/food/desserts/food-desserts-1-Cake")
// reads "<path>.png" under the read-only folder (through Resources, so the path cannot
// leave it), decodes it once and hands out the same texture from then on. The texture's
// name is the file name without ".png".
//
// Nothing is made up for a picture that is not there: a missing one gives nullptr and
// logs "texture missing: <path>" once; a file that is not a PNG logs
// "picture malformed: <path>.png: <reason>" once and also gives nullptr.
// Code (tests, scene builders) can register an in-memory texture under a path; it is
// found before any file. The engine empties the library on each reset.
class TextureLibrary {
public:
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // Replaces what the path gave; nullptr forgets the path, so the file is read again.
    static void Register(const std::string& path, std::shared_ptr<Texture2D> texture);
    static void Clear();

    // The last part of a path: "Textures/food/desserts/food-desserts-1-Cake" gives
    // "food-desserts-1-Cake".
    static std::string FileName(const std::string& path);

private:
    friend class SpriteLibrary;
    // Load without the missing line; `missing` tells a picture that is not there apart
    // from one that could not be read.
    static std::shared_ptr<Texture2D> Find(const std::string& path, bool& missing);
    TextureLibrary() = delete;
};

} // namespace engine
