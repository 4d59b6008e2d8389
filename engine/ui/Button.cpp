/*
 * Pointer clicks go through Click(), so one interactability check guards onClick for both routes.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnInstantiated(const CloneMap& map) { onClick.Remap(map); }

} // namespace engine
