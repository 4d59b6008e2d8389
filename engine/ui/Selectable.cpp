/*
 * Selection itself is kept by EventSystem; a press changes it only while IsInteractable() holds.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::Select() { EventSystem::SetSelectedGameObject(&gameObject()); }

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) Select();
}

} // namespace engine
