#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Collider2D;
class GameObject;

// A point where two 3D colliders touch, as seen from one of them: `normal` points from the
// other collider toward this one (zero where the contact has no one surface).
struct ContactPoint {
    Vector3 point{};
    Vector3 normal{};
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact between two solid (non-trigger) colliders, as seen by one of them: the other
// side. 3D contacts fill `collider` and at least one contact point: where a moving body's
// sweep touched (Rigidbody), or else a point inside both; 2D contacts fill `collider2D`.
struct Collision {
    Collider* collider = nullptr;
    Collider2D* collider2D = nullptr;
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts{};
};

} // namespace engine
