/*
 * Flips the shared fridge state on each change and plays the matching animation.
 */
#include "kitchen/IkonicaToggle.h"

#include "engine/anim/Animator.h"

void IkonicaToggle::OnEnable() { ToggleState = true; }

void IkonicaToggle::ToggleChange(bool /*value*/) {
    ToggleState = !ToggleState;
    // Enabling sets true, so the first change gives false and plays kOpen.
    if (FriziderToggle) FriziderToggle->Play(ToggleState ? kClosed : kOpen);
}

const engine::MethodTable& IkonicaToggle::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<IkonicaToggle>().Add("ToggleChange", &IkonicaToggle::ToggleChange);
    return table;
}
