#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;

// Where a 2D ray met a 2D collider. A ray that starts inside a collider hits it at its
// origin, at distance 0.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.f;
    float fraction = 0.f;  // distance as a share of the ray's length (0 for an endless ray)
};

} // namespace engine
