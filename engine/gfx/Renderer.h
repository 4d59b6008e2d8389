#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Material;

// What every drawn thing has: an on switch, its place in the draw order (sorting layer by
// name, then sorting order, higher drawn later) and its material.
//
// material() is this renderer's own: the first time it is asked for, the shared material
// is copied, so changing it changes this renderer only. sharedMaterial() is the one
// given (loaded from MaterialLibrary, or shared by several renderers). A copy made by
// Instantiate gets its own copy of an own material.
//
// bounds() is the world box around what is drawn: for a sprite, its rectangle placed,
// turned and scaled by the object's world transform; for anything else, an empty box at
// the object's position.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& o);

    virtual Bounds bounds() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }
    // On, and its object is shown.
    bool isVisible() const;

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // nullptr when there is no material at all.
    const std::shared_ptr<Material>& material();
    // Gives this renderer `m` as its own (no copy is made of it).
    void SetMaterial(std::shared_ptr<Material> m);

private:
    bool enabled_ = true;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

} // namespace engine
