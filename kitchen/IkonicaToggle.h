#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The fridge icon: each change opens or closes it ("ikonicaToggle", "Zatvoreno"). The state
// is shared by every fridge icon and starts open again whenever one is enabled.
class IkonicaToggle : public engine::Behaviour {
public:
    void OnEnable() override;
    // The argument is not read.
    void ToggleChange(bool value);
    const engine::MethodTable& Methods() const override;

    engine::Animator* FriziderToggle = nullptr;
    static inline bool ToggleState = true;

    static constexpr const char* kOpen = "ikonicaToggle";
    static constexpr const char* kClosed = "Zatvoreno";
};
