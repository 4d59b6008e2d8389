#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class MeshFilter;
}

// Pieces the runner's scene builders share.
namespace RunnerUiKit {
// A button with its label in a child text named "Text".
engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, engine::Vector2 at, const std::string& label,
                               engine::Vector2 size = {300, 120});
// A drawn object whose mesh is set later.
engine::MeshFilter* MeshObject(const std::string& name, engine::GameObject* parent = nullptr);
}
