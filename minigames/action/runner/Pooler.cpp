/*
 * Hands out copies of one object and takes them back, through a list of the idle ones. Get takes
 * from the end of the list and makes a new copy when it runs out, so `original` must outlive the
 * pooler's use.
 */
#include "minigames/action/runner/Pooler.h"

#include "engine/core/GameObject.h"

using engine::GameObject;

Pooler::Pooler(const GameObject& original, int initialSize) : m_Original(&original) {
    m_FreeInstances.reserve(static_cast<std::size_t>(initialSize));
    for (int i = 0; i < initialSize; ++i) {
        GameObject* copy = GameObject::Instantiate(original);
        copy->SetActive(false);
        m_FreeInstances.push_back(copy);
    }
}

void Pooler::DestroyFree() {
    for (GameObject* o : m_FreeInstances)
        if (!o->destroyed()) GameObject::Destroy(o);
    m_FreeInstances.clear();
}

GameObject* Pooler::Get() { return Get(engine::Vector3::zero(), engine::Quaternion::identity()); }

GameObject* Pooler::Get(const engine::Vector3& position, const engine::Quaternion& rotation) {
    GameObject* o = nullptr;
    while (!o && !m_FreeInstances.empty()) {
        o = m_FreeInstances.back();
        m_FreeInstances.pop_back();
        // A copy that was destroyed while it waited is dropped and the next one tried.
        if (o->destroyed()) o = nullptr;
    }
    if (!o) o = GameObject::Instantiate(*m_Original);
    o->SetActive(true);
    o->transform().SetPosition(position);
    o->transform().SetRotation(rotation);
    return o;
}

void Pooler::Free(GameObject* object) {
    if (!object || object->destroyed()) return;
    // Taken out of its parent so that it does not go when the parent is destroyed. The list is not
    // searched for duplicates, so an object must come back only once per Get.
    object->SetParent(nullptr);
    object->SetActive(false);
    m_FreeInstances.push_back(object);
}
