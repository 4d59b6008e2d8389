/*
 * Builds small pieces for the runner's scenes: a button with a caption as its child, and an object
 * ready to be drawn.
 */
#include "scenes/minigames/runner/RunnerUiKit.h"

#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "scenes/SceneKit.h"

namespace RunnerUiKit {

engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, engine::Vector2 at, const std::string& label,
                               engine::Vector2 size) {
    engine::Button* b = SceneKit::Button(name, parent, at, size);
    SceneKit::Label("Text", &b->gameObject(), {0, 0}, label);
    return b;
}

// Both filter and renderer are attached, but only the filter is returned, because the caller sets
// the mesh through it.
engine::MeshFilter* MeshObject(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto& f = o->AddComponent<engine::MeshFilter>();
    o->AddComponent<engine::MeshRenderer>();
    return &f;
}

} // namespace RunnerUiKit
