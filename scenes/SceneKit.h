#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
class TextMesh;
}

// Small helpers the scene builders share: a canvas, a UI element, a label, a button, a
// camera. Sizes and positions are in screen pixels of the 1080 x 1920 portrait screen.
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

} // namespace SceneKit
