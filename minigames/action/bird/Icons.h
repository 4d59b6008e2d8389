#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace Icons {
// The size of the template's renderer box (0 without a renderer).
engine::Vector3 SizeOf(const engine::GameObject& templ);
// A copy of the template at `at`, without rotation.
void CopyAt(const engine::GameObject& templ, engine::Vector3 at);
} // namespace Icons
