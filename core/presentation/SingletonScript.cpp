#include "core/presentation/SingletonScript.h"

#include "engine/core/GameObject.h"

void SingletonScript::Awake() {
    if (!Instance) {
        Instance = this;
        engine::GameObject::DontDestroyOnLoad(&gameObject());
    } else if (Instance != this) {
        engine::GameObject::Destroy(&gameObject());
    }
}

// The slot never points at a destroyed instance.
void SingletonScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
