/*
 * Makes the world-space pieces of the bird scenes, namely sprite objects, pointer buttons and text
 * meshes, from MiniGameKit's blank pictures and silent clips. MakeButton completes an object that
 * already carries a PressedSprite component, so the caller creates and places that object first.
 */
#include "scenes/minigames/bird/BirdKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/TextMesh.h"
#include "minigames/action/bird/PressedSprite.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;

namespace BirdKit {

namespace {
// Has to agree with the scale of MiniGameKit::Picture, or sprites would miss their size in world
// units: 0.8 becomes 80 pixels.
constexpr float kPixelsPerUnit = 100.f;
}

GameObject* SpriteObject(const std::string& name, GameObject* parent, engine::Vector3 at, float size) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    o->AddComponent<engine::SpriteRenderer>().sprite = MiniGameKit::Picture(name, static_cast<int>(size * kPixelsPerUnit));
    return o;
}

void MakeButton(PressedSprite& button, engine::Vector2 size) {
    GameObject& o = button.gameObject();
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(true);  // found by the pointer, in nobody's way
    auto* renderer = o.GetComponent<engine::SpriteRenderer>();
    // Reuses the renderer of an object that already shows a sprite; a plain object gets a new one.
    if (!renderer) renderer = &o.AddComponent<engine::SpriteRenderer>();
    button.render = renderer;
    // Pictures are square, so the height alone sets them.
    button.normal = MiniGameKit::Picture(o.name(), static_cast<int>(size.y * kPixelsPerUnit));
    button.pressed = MiniGameKit::Picture(o.name() + "Pressed", static_cast<int>(size.y * kPixelsPerUnit));
    renderer->sprite = button.normal;
    auto& sound = o.AddComponent<engine::AudioSource>();
    sound.SetPlayOnAwake(false);
    sound.SetClip(MiniGameKit::Clip("Click"));
}

GameObject* Text(const std::string& name, GameObject* parent, engine::Vector3 at, const std::string& text) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(at);
    o->AddComponent<engine::TextMesh>().text = text;
    return o;
}

} // namespace BirdKit
