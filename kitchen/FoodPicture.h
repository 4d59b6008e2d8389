#pragma once
#include <string>

namespace engine {
class GameObject;
}

// A food's picture on a mesh (a kitchen plate, a supermarket slot, a cart copy): the
// texture "Textures/food/<category>/<identifier>" as its material's main texture.
class FoodPicture {
public:
    static std::string Path(const std::string& category, const std::string& id);
    // Gives the object's own material the picture at `path`; a missing picture leaves it
    // without one (TextureLibrary logs it once).
    static void Set(engine::GameObject* object, const std::string& path);
    // The name of the picture the object's material shows; "" for none.
    static std::string Name(const engine::GameObject* object);
    FoodPicture() = delete;
};
