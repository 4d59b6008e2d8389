#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/gfx/Mesh.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws; swapping it changes what is drawn.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace engine
