/*
 * Copies one named child of the resources object onto the cell, or logs a warning when the object
 * or the child is not found.
 */
#include "minigames/arcade/lines/InstantiateGranica.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void InstantiateGranica::Start() {
    engine::GameObject* resources = engine::GameObject::FindAny(kResources);
    engine::GameObject* piece = resources ? resources->FindChild(resource_) : nullptr;
    if (!piece) {
        engine::Log::Warning("border piece missing: " + resource_);
        return;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*piece, &gameObject());
    copy->transform().SetPosition(transform().position());
    copy->transform().SetLocalScale({kScale, kScale, kScale});
    // Makes the copy visible even when the stored piece is inactive.
    copy->SetActive(true);
}
