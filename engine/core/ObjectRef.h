#pragma once
#include <memory>

#include "engine/core/GameObject.h"

namespace engine {

// A handle to a scene object that knows when the object is gone: it gives nullptr once
// the object has been destroyed or is to be destroyed at the end of this frame, so code
// that outlives an object (a routine, a list kept between frames) never touches it.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object) : object_(object) {  // NOLINT: a handle stands for its object
        if (object) alive_ = object->lifetime();
    }

    GameObject* get() const {
        if (!object_ || alive_.expired() || object_->destroyed()) return nullptr;
        return object_;
    }
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool Is(const GameObject* object) const { return object && get() == object; }

private:
    GameObject* object_ = nullptr;
    std::weak_ptr<int> alive_;
};

} // namespace engine
