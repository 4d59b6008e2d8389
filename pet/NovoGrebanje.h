#pragma once
#include "engine/core/Behaviour.h"

// A scratch effect, hidden when it is created and again when its animation's event fires.
class NovoGrebanje : public engine::Behaviour {
public:
    engine::GameObject* Grebe = nullptr;
    void Awake() override;
    void GrebeDestroy();
    const engine::MethodTable& Methods() const override;
};
