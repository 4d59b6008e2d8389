#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;
class Scene;

// Maps the objects and components of an Instantiate template to their copies.
class CloneMap {
public:
    GameObject* Map(GameObject* original) const;
    Component* MapComponent(Component* original) const;
    template <class T>
    T* Map(T* original) const {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return static_cast<T*>(Map(static_cast<GameObject*>(original)));
        } else {
            return static_cast<T*>(MapComponent(original));
        }
    }

private:
    friend class GameObject;
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

// A scene object: a name, a tag, a layer, an own active flag, a place in the hierarchy
// and the components it owns. Destroy takes effect at the end of the frame.
class GameObject {
public:
    // A new object under `parent`, or a root object of the scene being built (during a
    // scene build) or of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A copy of `original` with all its children and copyable components, placed under
    // `parent` (or at the root of the active scene). Its behaviours wake as a new object's do.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destroys the object (with its children) at the end of the frame in which `delay`
    // seconds of game time have passed; 0 means this frame.
    static void Destroy(GameObject* object, float delay = 0.f);
    static void Destroy(Component* component, float delay = 0.f);
    // Keeps a root object (and its behaviours' routines) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Lookups over every loaded scene. Only objects shown (active in the hierarchy) are
    // found, as a player would see them; FindAny also finds hidden ones.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindAny(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    // "Shown": this object and every parent are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_ || pendingDestroy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* FindChild(const std::string& name) const;
    // A descendant by a path of child names ("Panel/Button").
    GameObject* FindDescendant(const std::string& path) const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    Scene* scene() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls `method` on every behaviour of this object that has it; ignored when none has.
    // Returns how many received it.
    int SendMessage(const std::string& method, const MethodArg& arg = {});
    // Sends to this object and all its parents.
    int SendMessageUpwards(const std::string& method, const MethodArg& arg = {});
    // Sends to this object and all its descendants.
    int BroadcastMessage(const std::string& method, const MethodArg& arg = {});
    // Finds the shown object by name and sends to it; returns -1 when it is not found.
    static int SendMessageTo(const std::string& objectName, const std::string& method, const MethodArg& arg = {});
    // Sends to every shown object of every loaded scene, in the order the lookups go (an
    // announcement to whoever listens); returns how many behaviours received it.
    static int SendMessageToAll(const std::string& method, const MethodArg& arg = {});

    // Kept alive while the object exists; a weak copy tells whether it still does.
    const std::shared_ptr<int>& lifetime() const { return lifetime_; }
    std::uint64_t id() const { return id_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void CollectBehaviours(std::vector<Behaviour*>& out) const;
    void MarkDestroyed();
    static GameObject* CloneTree(const GameObject& original, GameObject* parent, CloneMap& map);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on root objects
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    std::shared_ptr<int> lifetime_;
    std::uint64_t id_;
};

// Every object of every loaded scene (the active one and the persistent objects), in
// hierarchy order; hidden ones only when asked.
std::vector<GameObject*> AllSceneObjects(bool includeInactive);

template <class T>
T* GameObject::FindObjectOfType() {
    for (GameObject* o : AllSceneObjects(false))
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
    std::vector<T*> out;
    for (GameObject* o : AllSceneObjects(false))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    if constexpr (std::is_copy_constructible_v<T>) {
        c->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
    }
    AttachComponent(std::move(c));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->pendingDestroy_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->pendingDestroy_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->pendingDestroy_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace engine
