#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Camera;
class Image;
class RectTransform;
class Text;
class Sprite;
class TextMesh;
}

// Small helpers the scene builders share: a canvas, a UI element, a label, a button, a
// camera, and placing by anchor. Sizes and positions are in screen pixels of the
// 1080 x 1920 portrait screen.
namespace SceneKit {

engine::GameObject* Canvas(const std::string& name, int sortingOrder = 0, engine::GameObject* parent = nullptr);
engine::GameObject* Element(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size);
engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                    const std::string& text = {});
engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size,
                       const std::string& sprite = {});
engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                       engine::Vector2 size = {300, 120});
engine::TextMesh* Label3D(const std::string& name, engine::GameObject* parent, const std::string& text = {});
engine::Camera* MainCamera(const std::string& name = "Main Camera");
// A loading screen: a canvas of that name with a background and an empty progress bar
// ("LoadBar"), which is returned.
engine::Image* LoadingScreen(const std::string& name, int sortingOrder = 0);
// An object of a room's set showing a sprite (none yet), at `local` in its parent.
engine::GameObject* SpriteObject(const std::string& name, engine::GameObject* parent, engine::Vector3 local);
// A stand-in sprite of one pixel for a picture the repository does not hold, named `name`
// (as are its texture and the sprite), so that code and tests can tell it apart.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name);
// A room's set: an object at `position`, shown only while it is the room entered.
engine::GameObject* Room(const std::string& name, engine::GameObject* parent, engine::Vector3 position, bool shown);

// Anchors the object's rectangle at `anchor` (0 to 1 of its parent), with that size and
// its pivot at `position` from the anchor.
engine::RectTransform& Place(engine::GameObject& o, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size);
// Stretches the object's rectangle over its whole parent.
engine::RectTransform& Stretch(engine::GameObject& o);
// A label placed by anchor, in that font size; it takes no touches.
engine::Text& AnchoredText(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, int fontSize);
// A button showing `sprite`, placed by anchor.
engine::Button& SpriteButton(const char* name, engine::GameObject* parent, const char* sprite, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);

} // namespace SceneKit
