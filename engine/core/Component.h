#pragma once
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

// Something attached to a scene object and owned by it. A component added with
// GameObject::AddComponent<T> can be copied by GameObject::Instantiate when T is copy
// constructible; the copy starts detached and unstarted.
class Component {
public:
    Component() = default;
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;
    template <class T>
    T* GetComponent() const;

    // Set from the end of the frame in which Destroy was called on it or its object.
    bool destroyed() const { return destroyed_; }
    // Set as soon as Destroy is called on it (with no delay) or once its delay is over.
    bool beingDestroyed() const { return pendingDestroy_ || destroyed_; }

private:
    friend class GameObject;
    friend class Engine;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
};

} // namespace engine
