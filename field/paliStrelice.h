#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The field's hint arrows (on "PrviRed"): 0.15 s after the object is enabled or told
// "pozStrelice", the first empty crop picture of the first row ("Food1" to "Food4") gets
// its arrow and the finger its swipe; with none empty, no arrow and "swipeFoodIdle".
class paliStrelice : public engine::Behaviour {
public:
    void OnEnable() override;
    void pozStrelice();
    engine::Routine Pokazi();
    const engine::MethodTable& Methods() const override;

    engine::GameObject* strelica1 = nullptr;
    engine::GameObject* strelica2 = nullptr;
    engine::GameObject* strelica3 = nullptr;
    engine::GameObject* strelica4 = nullptr;
    engine::Animator* prst1 = nullptr;

    static constexpr float kDelay = 0.15f;
    static constexpr const char* kIdle = "swipeFoodIdle";
};
