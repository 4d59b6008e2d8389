#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

// Copies of one template made ahead and reused, so that collecting and placing coins
// makes no new objects.
class Pooler {
public:
    // Makes `initialSize` inactive copies of `original`.
    Pooler(const engine::GameObject& original, int initialSize);
    Pooler(const Pooler&) = delete;
    Pooler& operator=(const Pooler&) = delete;

    engine::GameObject* Get();
    // A free copy (a new one when none is free), shown at that place.
    engine::GameObject* Get(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Takes the object back: unparented, hidden, kept for reuse.
    void Free(engine::GameObject* object);

    // Destroys the copies still waiting for use (those in use go with their parents).
    void DestroyFree();
    // Drops every copy without destroying any (their scene is going away).
    void Abandon() { m_FreeInstances.clear(); }
    std::size_t freeCount() const { return m_FreeInstances.size(); }

private:
    std::vector<engine::GameObject*> m_FreeInstances;
    const engine::GameObject* m_Original;
};
