#pragma once
#include "engine/core/Behaviour.h"

// The first of its kind survives scene loads; a later copy destroys its own object.
class SingletonScript : public engine::Behaviour {
public:
    static inline SingletonScript* Instance = nullptr;
    void Awake() override;
    void OnDestroy() override;
};
