/*
 * Turns a press made in code into the pointer events a real one would cause. UiPress climbs from
 * the given object to the nearest control, refuses it if hidden or disabled, then sends down, up
 * and click in that order to the control's own object. UiScreenCenter supplies the position those
 * events carry.
 */
#include "engine/ui/UiPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::optional<Vector2> UiScreenCenter(GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    return rt->WorldRect().center();
}

bool UiPress(GameObject& object) {
    Selectable* control = nullptr;
    // The search ends at the first object that has either control, and a Button wins over a Toggle
    // on the same object.
    for (GameObject* o = &object; o && !control; o = o->parent()) {
        if (auto* b = o->GetComponent<Button>())
            control = b;
        else if (auto* t = o->GetComponent<Toggle>())
            control = t;
    }
    if (!control) return false;
    GameObject& target = control->gameObject();
    if (!target.activeInHierarchy()) {
        Log::Info("press: " + target.name() + " is not shown");
        return false;
    }
    if (!control->enabled()) {
        Log::Info("press: " + target.name() + " is disabled");
        return false;
    }
    PointerEvent e;
    e.position = e.pressPosition = UiScreenCenter(target).value_or(Vector2{});
    e.pressed = &target;
    // The old selection is dropped before the events, so whatever is selected afterwards comes
    // from this press.
    EventSystem::SetSelectedGameObject(nullptr);
    EventSystem::Send(target, EventSystem::Pointer::Down, e);
    EventSystem::Send(target, EventSystem::Pointer::Up, e);
    EventSystem::Send(target, EventSystem::Pointer::Click, e);
    return true;
}

} // namespace engine
