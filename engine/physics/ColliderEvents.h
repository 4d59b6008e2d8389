#pragma once
#include <functional>

namespace engine {

class Behaviour;
class GameObject;

// Hands a pointer or contact event to the behaviours of one object: each that is enabled
// on a shown object, in the order they were added; a failing handler is logged and the
// others still run.
class ColliderEvents {
public:
    static void Send(GameObject& target, const char* handler, const std::function<void(Behaviour&)>& call);
};

} // namespace engine
