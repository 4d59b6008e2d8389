#pragma once
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}

// The picture an object's sprite renderer shows: read, named, set and cleared in one place
// for the sack slots, the plots and the sickle. An object without a renderer has no picture.
class SpritePicture {
public:
    static engine::SpriteRenderer* RendererOf(const engine::GameObject* o);
    static bool Has(const engine::GameObject* o);
    // The picture's name (its item identifier), empty without one.
    static std::string Name(const engine::GameObject* o);
    static void Set(engine::GameObject* o, std::shared_ptr<engine::Sprite> sprite);
    static void Clear(engine::GameObject* o);
    static void EnableRenderer(engine::GameObject* o);
    static bool RendererEnabled(const engine::GameObject* o);

    SpritePicture() = delete;
};
