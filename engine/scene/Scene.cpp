/*
 * Keeps a scene's ordered list of root objects, pointing each one at the scene when it enters and
 * clearing that pointer when ownership goes back to the caller.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Defined here because destroying the roots needs the complete GameObject type.
Scene::~Scene() = default;

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    roots_.push_back(std::move(object));
}

void Scene::InsertRoot(std::unique_ptr<GameObject> object, std::size_t index) {
    object->scene_ = this;
    // An index past the end appends: 9 with three roots becomes 3.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    out->scene_ = nullptr;
    return out;
}

} // namespace engine
