/*
 * Creates a single scene object on demand to host coroutines, and forgets it when it is disabled
 * or destroyed.
 */
#include "minigames/action/runner/CoroutineHandler.h"

#include "engine/core/GameObject.h"

CoroutineHandler& CoroutineHandler::instance() {
    if (!m_Instance) {
        engine::GameObject* o = engine::GameObject::Create(kObjectName);
        m_Instance = &o->AddComponent<CoroutineHandler>();
    }
    return *m_Instance;
}

engine::RoutineId CoroutineHandler::StartStaticCoroutine(engine::Routine routine) {
    return instance().StartCoroutine(std::move(routine));
}

void CoroutineHandler::OnDisable() {
    // Forgotten at once, so the next instance() makes a new handler. The comparison keeps an old
    // handler from clearing a newer one.
    if (m_Instance == this) m_Instance = nullptr;
    engine::GameObject::Destroy(&gameObject());
}

void CoroutineHandler::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}
