#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;

// Where a ray met a 3D collider.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Vector3 point{};
    float distance = 0.f;  // from the ray's origin
    Vector3 normal{};      // of the surface at the point, facing the ray
    // The point on the face that was hit, (0, 0) at the face's bottom left to (1, 1) at its
    // top right as seen from outside; for quads the quad's own coordinates from either side.
    // Spheres have none: (0, 0).
    Vector2 textureCoord{};
};

} // namespace engine
