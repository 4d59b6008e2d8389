#pragma once

namespace engine {

class Collider;
class Collider2D;
class GameObject;

// A contact between two solid (non-trigger) colliders, as seen by one of them: the other
// side. 3D contacts fill `collider`, 2D contacts fill `collider2D`.
struct Collision {
    Collider* collider = nullptr;
    Collider2D* collider2D = nullptr;
    GameObject* gameObject = nullptr;
};

} // namespace engine
