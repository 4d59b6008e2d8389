/*
 * Measures a template and places copies of it, so callers can set an icon off from a screen edge
 * by its own size.
 */
#include "minigames/action/bird/Icons.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Renderer.h"
#include "engine/math/Quaternion.h"

namespace Icons {

engine::Vector3 SizeOf(const engine::GameObject& templ) {
    const auto* renderer = templ.GetComponentInChildren<engine::Renderer>(true);
    // With size 0 such an offset vanishes and the copy sits right on the edge.
    return renderer ? renderer->bounds().size() : engine::Vector3{};
}

void CopyAt(const engine::GameObject& templ, engine::Vector3 at) {
    engine::GameObject* copy = engine::GameObject::Instantiate(templ);
    copy->transform().SetPosition(at);
    copy->transform().SetRotation(engine::Quaternion::identity());
}

} // namespace Icons
