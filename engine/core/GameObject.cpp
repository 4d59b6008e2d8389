/*
 * Keeps the tree of scene objects, finds objects in it, sends them messages by name, copies them
 * and schedules their destruction. A unique_ptr in the parent's children_ or in a scene's root
 * list owns an object; parent_ and the search results are plain pointers. The shown state is
 * stored per object, so a change of flag or parent refreshes the subtree first and then tells the
 * engine. Handlers may change the tree while messages go out, so senders work on copied lists and
 * watch lifetime_.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
std::uint64_t g_nextId = 1;

// Parents come before their children, depth first. A skipped object takes its whole subtree with
// it, which loses nothing shown, since a child of a hidden object is hidden too.
void Collect(GameObject* o, bool includeInactive, std::vector<GameObject*>& out) {
    if (o->destroyed()) return;
    if (!includeInactive && !o->activeInHierarchy()) return;
    out.push_back(o);
    for (const auto& c : o->children()) Collect(c.get(), includeInactive, out);
}

// Empty parts are dropped, so "/UI//Panel/" gives UI and Panel, and an empty path gives no parts.
// A trailing slash leaves start equal to the size, where substr still returns an empty string
// rather than throwing.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The first part may match an object at any depth; the rest must be direct children in turn. With
// "UI/Panel", a UI without a Panel does not end the search; the next UI is tried.
GameObject* FindIn(const std::string& nameOrPath, bool includeInactive) {
    const std::vector<std::string> parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    for (GameObject* o : AllSceneObjects(includeInactive)) {
        if (o->name() != parts[0]) continue;
        GameObject* cur = o;
        for (std::size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
        if (cur && (includeInactive || cur->activeInHierarchy())) return cur;
    }
    return nullptr;
}

} // namespace

std::vector<GameObject*> AllSceneObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    Engine& e = Engine::Get();
    for (Scene* s : {&e.activeScene(), &e.persistentScene()})
        for (const auto& r : s->roots()) Collect(r.get(), includeInactive, out);
    return out;
}

GameObject* CloneMap::Map(GameObject* original) const {
    auto it = objects_.find(original);
    // A pointer to something outside the template, or null, comes back unchanged, so the copy goes
    // on sharing it.
    return it == objects_.end() ? original : it->second;
}

Component* CloneMap::MapComponent(Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? original : it->second;
}

// The number in lifetime_ is not used: the message senders hold weak pointers to it, which expire
// when the object dies.
GameObject::GameObject(std::string name)
    : name_(std::move(name)), transform_(*this), lifetime_(std::make_shared<int>(0)), id_(g_nextId++) {}

GameObject::~GameObject() {
    // Children and components go with their object; behaviours leave the engine's lists.
    children_.clear();
    // Cleared here in the body, while name_ and transform_ still exist for destructors that reach
    // back to the object.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        Engine::Get().targetScene().AddRoot(std::move(obj));
    }
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // Set before the engine hears of the behaviour, because waking it can run Awake at once, and
    // Awake may call gameObject().
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) Engine::Get().OnBehaviourAdded(*b);
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

// Does not tell the engine: SetActive and SetParent compare the state before and after and report
// the top object once.
void GameObject::RefreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) c->RefreshActive(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    if (was == activeInHierarchy_) return;
    if (activeInHierarchy_)
        Engine::Get().OnObjectActivated(*this);
    else
        Engine::Get().OnObjectDeactivated(*this);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name && !c->destroyed()) return c.get();
    return nullptr;
}

// A path follows the first child of each name and does not go back: with two children A of which
// only the second holds B, "A/B" gives null.
GameObject* GameObject::FindDescendant(const std::string& path) const {
    const std::vector<std::string> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    if (parts.size() == 1) {
        // A plain name: the first match in depth-first order.
        for (const auto& c : children_) {
            if (c->destroyed()) continue;
            if (c->name_ == parts[0]) return c.get();
            if (GameObject* d = c->FindDescendant(parts[0])) return d;
        }
        return nullptr;
    }
    const GameObject* cur = this;
    for (const std::string& p : parts) {
        cur = cur->FindChild(p);
        if (!cur) return nullptr;
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at newParent itself, so making an object its own parent is refused too; a loop would
    // make the walks up parent_ endless.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Warning("SetParent: " + name_ + " cannot become a child of its own descendant");
            return;
        }
    // World values depend on the old parent, so they are read before the object is taken out.
    const Vector3 worldPos = transform_.position();
    const Quaternion worldRot = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();
    Scene* homeScene = scene();

    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    } else if (homeScene) {
        self = homeScene->TakeRoot(this);
    }
    if (!self) return;
    const bool was = activeInHierarchy_;
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        (homeScene ? *homeScene : Engine::Get().activeScene()).AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const Vector3 ps = newParent ? newParent->transform_.lossyScale() : Vector3::one();
        // World scale 6 under a parent of scale 2 gives a local 3; a parent scale of 0 keeps 6
        // instead of dividing by zero.
        auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    transform_.Touch();
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
    // Comes last, so that handlers run by the engine find the object in its new place.
    if (was != activeInHierarchy_) {
        if (activeInHierarchy_)
            Engine::Get().OnObjectActivated(*this);
        else
            Engine::Get().OnObjectDeactivated(*this);
    }
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == this; });
        std::unique_ptr<GameObject> self = std::move(*it);
        sib.erase(it);
        // The index counts after the removal: moving A in A, B, C to 1 gives B, A, C. A negative
        // index goes first, one too large goes last.
        const std::size_t at = std::min(static_cast<std::size_t>(std::max(index, 0)), sib.size());
        sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    } else if (scene_) {
        Scene* s = scene_;
        std::unique_ptr<GameObject> self = s->TakeRoot(this);
        s->InsertRoot(std::move(self), static_cast<std::size_t>(std::max(index, 0)));
    }
}

void GameObject::CollectBehaviours(std::vector<Behaviour*>& out) const {
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    for (const auto& ch : children_) ch->CollectBehaviours(out);
}

// Sets flags only; the objects stay in the tree for now, but SendMessage and CloneTree already
// pass over their components.
void GameObject::MarkDestroyed() {
    pendingDestroy_ = true;
    for (auto& c : components_) c->pendingDestroy_ = true;
    for (auto& ch : children_) ch->MarkDestroyed();
}

int GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    // Receivers are listed first, because a handler that adds a component may move the storage of
    // components_ under a running loop.
    std::vector<Behaviour*> receivers;
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            if (!c->pendingDestroy_ && b->Methods().Has(method)) receivers.push_back(b);
    const std::weak_ptr<int> alive = lifetime_;
    int n = 0;
    for (Behaviour* b : receivers) {
        // A handler may have ended this object, and the remaining receivers with it; from then on
        // only locals are read, and the count so far is returned.
        if (alive.expired()) break;
        const MethodTable::Entry* m = b->Methods().Find(method);
        if (m->kind == MethodTable::Kind::Method)
            Guard(*b, method.c_str(), [&] { m->call(*b, arg); });
        else
            b->StartCoroutine(method, arg);
        ++n;
    }
    return n;
}

int GameObject::SendMessageUpwards(const std::string& method, const MethodArg& arg) {
    int n = 0;
    for (GameObject* o = this; o; o = o->parent_) n += o->SendMessage(method, arg);
    return n;
}

int GameObject::BroadcastMessage(const std::string& method, const MethodArg& arg) {
    int n = SendMessage(method, arg);
    std::vector<GameObject*> kids;
    for (auto& c : children_) kids.push_back(c.get());
    for (GameObject* k : kids) n += k->BroadcastMessage(method, arg);
    return n;
}

int GameObject::SendMessageTo(const std::string& objectName, const std::string& method, const MethodArg& arg) {
    GameObject* o = Find(objectName);
    // -1 means no such shown object; 0 means it exists but none of its behaviours takes the
    // method.
    if (!o) return -1;
    return o->SendMessage(method, arg);
}

int GameObject::SendMessageToAll(const std::string& method, const MethodArg& arg) {
    // Each object is checked again before its turn: a receiver may destroy others.
    std::vector<std::weak_ptr<int>> alive;
    const std::vector<GameObject*> objects = AllSceneObjects(false);
    for (GameObject* o : objects) alive.push_back(o->lifetime_);
    int n = 0;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!alive[i].expired()) n += objects[i]->SendMessage(method, arg);
    return n;
}

GameObject* GameObject::Find(const std::string& nameOrPath) { return FindIn(nameOrPath, false); }
GameObject* GameObject::FindAny(const std::string& nameOrPath) { return FindIn(nameOrPath, true); }

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* o : AllSceneObjects(false))
        if (o->tag_ == tag) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : AllSceneObjects(false))
        if (o->tag_ == tag) out.push_back(o);
    return out;
}

GameObject* GameObject::CloneTree(const GameObject& original, GameObject* parent, CloneMap& map) {
    GameObject* copy = Create(original.name_, parent);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->transform_.CopyLocalFrom(original.transform_);
    map.objects_[&original] = copy;
    for (const auto& c : original.components_) {
        if (c->pendingDestroy_) continue;
        if (!c->cloner_) {
            Log::Warning("Instantiate: a component of " + original.name_ + " cannot be copied; the copy has none");
            continue;
        }
        std::unique_ptr<Component> cc = c->cloner_(*c);
        // Component's copy constructor copies nothing, so without this line the copy could not be
        // copied in turn.
        cc->cloner_ = c->cloner_;
        // Recorded before the move below, which empties cc.
        map.components_[c.get()] = cc.get();
        copy->AttachComponent(std::move(cc));
    }
    for (const auto& ch : original.children_)
        if (!ch->destroyed()) CloneTree(*ch, copy, map);
    // The copy takes the template's own active flag once its children are in place.
    copy->activeSelf_ = original.activeSelf_;
    copy->RefreshActive(parent ? parent->activeInHierarchy_ : true);
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject* copy = nullptr;
    Engine::Get().BuildDeferred([&] {
        CloneMap map;
        copy = CloneTree(original, parent, map);
        copy->name_ = original.name_ + "(Clone)";
        std::vector<Behaviour*> bs;
        copy->CollectBehaviours(bs);
        // Runs once the whole tree is in the map, so a pointer to a component copied later still
        // resolves. The map dies with this block, so a handler must not keep a reference to it.
        for (Behaviour* b : bs) Guard(*b, "OnInstantiated", [&] { b->OnInstantiated(map); });
    });
    return copy;
}

void GameObject::Destroy(GameObject* object, float delay) {
    // Only scheduled, so the object stays usable for the rest of the running handler.
    if (object) Engine::Get().ScheduleDestroy(object, delay);
}

void GameObject::Destroy(Component* component, float delay) {
    if (component) Engine::Get().ScheduleDestroy(component, delay);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // only whole root objects persist
    Scene* home = object->scene_;
    Scene& keep = Engine::Get().persistentScene();
    // Asking for a child keeps its whole root tree, so asking again for another child of it ends
    // here.
    if (!home || home == &keep) return;
    keep.AddRoot(home->TakeRoot(object));
}

} // namespace engine
