/*
 * Calls one handler on an object's behaviours in turn, each call wrapped in Guard.
 */
#include "engine/physics/ColliderEvents.h"

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace engine {

void ColliderEvents::Send(GameObject& target, const char* handler, const std::function<void(Behaviour&)>& call) {
    const std::weak_ptr<int> alive = target.lifetime();
    for (Behaviour* b : target.GetComponents<Behaviour>()) {
        // An earlier handler may have ended the object's life, which would leave the remaining
        // pointers dangling.
        if (alive.expired()) return;
        if (!b->isActiveAndEnabled()) continue;
        Guard(*b, handler, [&] { call(*b); });
    }
}

} // namespace engine
