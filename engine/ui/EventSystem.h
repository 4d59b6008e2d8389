#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// Routes the primary pointer (engine::Input) to UI elements, once a frame at its start.
//
// What the pointer hits: graphics that are raycast targets and drawn (shown, enabled, on
// a shown and enabled canvas), whose screen rectangle holds the pointer. The topmost is
// on the canvas with the highest sorting order; within one order, the one latest in
// hierarchy order (depth first, siblings in order).
//
// Events go to every shown, enabled behaviour of an object; a behaviour handles an event
// when it overrides the handler. Buttons, toggles, sliders and scroll views handle theirs.
//   press      OnPointerDown to the topmost hit object, or its nearest parent with a
//              behaviour that handles it: the pressed object. The selection becomes
//              the pressed control when it is interactable, else nothing.
//   move       Once the pointer is pixelDragThreshold pixels from where it went down:
//              OnBeginDrag and OnDrag to the hit object or its nearest parent that handles
//              either: the dragged object; OnDrag to it on each later move. When another
//              object than the pressed one is dragged, the pressed one gets OnPointerUp at
//              once and no click follows.
//   release    OnPointerUp to the pressed object; OnPointerClick to it when the pointer is
//              released over it (over it or an element inside it that is no control of its
//              own); OnEndDrag to the dragged object.
// When nothing took the press, a release over the same topmost object sends
// OnPointerClick to it or its nearest parent that handles it.
class EventSystem {
public:
    enum class Pointer { Down, Up, Click, BeginDrag, Drag, EndDrag };

    // The selected UI object; none once it is destroyed.
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    // Every object whose graphic the pointer at `screenPosition` would hit, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPosition);
    // Whether the primary pointer (or the touch of that finger) is over a UI element.
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(int fingerId);

    static int pixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    // The objects of the press under way: the pressed one and the dragged one.
    static GameObject* pressedObject();
    static GameObject* draggedObject();

    // Sends one event to every shown, enabled behaviour of `target`; returns how many
    // handle it.
    static int Send(GameObject& target, Pointer kind, const PointerEvent& event);
    // Sends to `start` and then its parents until an object handles it; returns that one.
    static GameObject* SendUpwards(GameObject& start, Pointer kind, const PointerEvent& event);

    // The frame's pointer routing (hooked at the start of the frame, after input).
    static void ProcessPointer();
    // No press, no selection, the default threshold.
    static void Reset();

    static constexpr int kDefaultDragThreshold = 10;

private:
    EventSystem() = delete;
};

} // namespace engine
