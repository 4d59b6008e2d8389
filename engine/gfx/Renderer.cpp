/*
 * Tracks through ownsMaterial_ whether a renderer's material is shared or its own, and copies a
 * shared one only when material() asks for it. SetSharedMaterial clears the flag, so the next
 * material() call copies again.
 */
#include "engine/gfx/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"

namespace engine {

Renderer::Renderer(const Renderer& o)
    : Component(o), sortingOrder(o.sortingOrder), sortingLayerName(o.sortingLayerName), enabled_(o.enabled_),
      material_(o.material_), ownsMaterial_(o.ownsMaterial_) {
    // Without this both renderers would count the same material as their own, and a change through
    // one would show on the other.
    if (ownsMaterial_ && material_) material_ = std::make_shared<Material>(*material_);
}

Bounds Renderer::bounds() const { return Bounds(gameObject().transform().position(), {}); }

bool Renderer::isVisible() const { return enabled_ && gameObject().activeInHierarchy(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (material_ && !ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    // Marked as own so that material() hands out `m` itself; with nullptr there is nothing to own.
    ownsMaterial_ = material_ != nullptr;
}

} // namespace engine
