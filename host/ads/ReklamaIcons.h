#pragma once
#include "engine/core/Behaviour.h"

// The promotion icons of the house; tapping one opens the promotion panel.
class ReklamaIcons : public engine::Behaviour {
public:
    // The promotion icons placed in the scene; no code uses them.
    engine::GameObject* Pavo = nullptr;
    engine::GameObject* Trelk = nullptr;
    engine::GameObject* Plim = nullptr;

    // Asks the house to open the promotion panel (HouseMessages::kOpenInterStitial): not
    // during a toilet visit; the banner hidden, the panel shown, the pet plays "Settings".
    void OpenReklama();
    const engine::MethodTable& Methods() const override;
};
