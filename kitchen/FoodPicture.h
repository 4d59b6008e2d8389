#pragma once
#include <string>

namespace engine {
class GameObject;
}

// A food on a mesh, which shows it while it renders, and its picture (a kitchen plate, a supermarket slot, a cart copy): the
// texture "Textures/food/<category>/<identifier>" as its material's main texture.
class FoodPicture {
public:
    static std::string Path(const std::string& category, const std::string& id);
    // Gives the object's own material the picture at `path`; a missing picture leaves it
    // without one (TextureLibrary logs it once).
    static void Set(engine::GameObject* object, const std::string& path);
    // Whether the object shows its food: its mesh renders.
    static bool Shows(const engine::GameObject* object);
    // Switches the object's mesh on or off.
    static void Show(engine::GameObject* object, bool on);
    // The name of the picture the object's material shows; "" for none.
    static std::string Name(const engine::GameObject* object);
    FoodPicture() = delete;
};
