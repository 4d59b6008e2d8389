#pragma once
#include "engine/gfx/Renderer.h"

namespace engine {

// Draws a mesh bent by its object's bones (a character's body) with its material.
class SkinnedMeshRenderer : public Renderer {};

} // namespace engine
