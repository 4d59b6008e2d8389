#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// A control the player can press (button, toggle, slider). Pressing one that is
// interactable makes it the event system's selected object; a control that is not
// interactable still takes the press, so it does not reach what lies under it.
class Selectable : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable, enabled and shown.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    void Select();

    void OnPointerDown(const PointerEvent& e) override;

private:
    bool interactable_ = true;
};

} // namespace engine
