/*
 * Creates mesh objects and silent clips for the template builders.
 */
#include "minigames/action/runner/TemplateKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"

namespace TemplateKit {

engine::GameObject* Shape(const std::string& name, engine::GameObject* parent, const std::string& mesh) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    // The filter holds which mesh to draw and the renderer draws it, so the object needs both.
    o->AddComponent<engine::MeshFilter>().sharedMesh = engine::Mesh::Named(mesh);
    o->AddComponent<engine::MeshRenderer>();
    return o;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    // Callers have to allow for the null returned when there is no length.
    return seconds > 0 ? engine::AudioClip::Silent(name, seconds) : nullptr;
}

} // namespace TemplateKit
