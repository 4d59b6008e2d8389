#pragma once
#include "engine/gfx/Renderer.h"

namespace engine {

// Draws its object's mesh with its material.
class MeshRenderer : public Renderer {};

} // namespace engine
