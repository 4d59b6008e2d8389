/*
 * Turns the polled mouse state into press, move and release steps, and delivers the resulting
 * events to behaviours. ProcessPointer drives Press, Move and Release, which share one State
 * holding the press under way; RaycastAll finds what is under the pointer, and Send or SendUpwards
 * delivers. Handlers may destroy objects at any point, so State keeps them as Held and reads them
 * back through get(), which gives null once they are gone.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// An object that may be destroyed while we hold it.
struct Held {
    GameObject* object = nullptr;
    std::weak_ptr<int> alive;
    void Set(GameObject* o) {
        object = o;
        alive = o ? std::weak_ptr<int>(o->lifetime()) : std::weak_ptr<int>();
    }
    // The lifetime token is tested before the object is touched, because the pointer may dangle
    // once the token has expired.
    GameObject* get() const { return object && !alive.expired() && !object->destroyed() ? object : nullptr; }
};

struct State {
    Held selected;
    bool down = false;
    Vector2 pressPosition{}, lastPosition{};
    Held hit;    // topmost element under the press
    Held press;  // took the pointer-down
    Held drag;
    // dragSearched means the search for a drag target has been made for this press, whether or not
    // it found one.
    bool dragSearched = false, dragging = false, eligibleForClick = false;
    int dragThreshold = EventSystem::kDefaultDragThreshold;
    // IsPointerOverGameObject, once per frame and position
    std::int64_t overFrame = -1;
    Vector2 overPosition{};
    bool over = false;
};

State& state() {
    static State s;
    return s;
}

const char* HandlerName(EventSystem::Pointer kind) {
    switch (kind) {
    case EventSystem::Pointer::Down: return "OnPointerDown";
    case EventSystem::Pointer::Up: return "OnPointerUp";
    case EventSystem::Pointer::Click: return "OnPointerClick";
    case EventSystem::Pointer::BeginDrag: return "OnBeginDrag";
    case EventSystem::Pointer::Drag: return "OnDrag";
    case EventSystem::Pointer::EndDrag: return "OnEndDrag";
    }
    return "pointer event";
}

void Dispatch(Behaviour& b, EventSystem::Pointer kind, const PointerEvent& e) {
    switch (kind) {
    case EventSystem::Pointer::Down: b.OnPointerDown(e); break;
    case EventSystem::Pointer::Up: b.OnPointerUp(e); break;
    case EventSystem::Pointer::Click: b.OnPointerClick(e); break;
    case EventSystem::Pointer::BeginDrag: b.OnBeginDrag(e); break;
    case EventSystem::Pointer::Drag: b.OnDrag(e); break;
    case EventSystem::Pointer::EndDrag: b.OnEndDrag(e); break;
    }
}

PointerEvent MakeEvent(Vector2 position, Vector2 delta) {
    const State& s = state();
    PointerEvent e;
    e.pointerId = 0;
    e.position = position;
    e.delta = delta;
    e.pressPosition = s.pressPosition;
    e.pressed = s.press.get();
    return e;
}

// A control of its own (which takes presses and drags itself) between a released-over
// element and the pressed object means the release was not over the pressed object.
bool IsControl(const GameObject& o) { return o.GetComponent<Selectable>() || o.GetComponent<ScrollRect>(); }

bool ReleasedOver(const GameObject& pressed, const GameObject* top) {
    for (const GameObject* o = top; o; o = o->parent()) {
        // Tested before IsControl, so the pressed control itself counts. A plain label inside a
        // pressed button gives true; a button nested inside another pressed object gives false.
        if (o == &pressed) return true;
        if (IsControl(*o)) return false;
    }
    return false;
}

GameObject* Topmost(Vector2 p) {
    const std::vector<GameObject*> hits = EventSystem::RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

void Press(Vector2 pos) {
    State& s = state();
    s.down = true;
    s.pressPosition = s.lastPosition = pos;
    s.dragSearched = s.dragging = false;
    s.drag.Set(nullptr);
    s.press.Set(nullptr);
    GameObject* top = Topmost(pos);
    s.hit.Set(top);
    s.eligibleForClick = true;
    // A press drops the selection; a control that takes it selects itself.
    s.selected.Set(nullptr);
    if (!top) return;
    PointerEvent e = MakeEvent(pos, {});
    // Nothing has taken the press yet, so MakeEvent left this null; handlers get the hit object
    // instead.
    e.pressed = top;
    s.press.Set(EventSystem::SendUpwards(*top, EventSystem::Pointer::Down, e));
}

void Move(Vector2 pos) {
    State& s = state();
    if (pos == s.lastPosition) return;
    const PointerEvent e = MakeEvent(pos, pos - s.lastPosition);
    s.lastPosition = pos;
    if (!s.dragSearched) {
        // Distance is measured from the press, but delta from the last move. With threshold 10, a
        // press at (0, 0) moved to (6, 0) does nothing; at (12, 0) the drag begins with delta (6,
        // 0).
        if (Vector2::Distance(pos, s.pressPosition) < static_cast<float>(s.dragThreshold)) return;
        // Set even if no object turns out to handle the drag, so the search is made once per
        // press.
        s.dragSearched = true;
        GameObject* h = s.hit.get();
        for (GameObject* o = h; o; o = o->parent()) {
            const int n = EventSystem::Send(*o, EventSystem::Pointer::BeginDrag, e) + EventSystem::Send(*o, EventSystem::Pointer::Drag, e);
            if (n == 0) continue;
            s.drag.Set(o);
            s.dragging = true;
            // When the drag goes to another object, such as a parent of the pressed one, the press
            // ends here and no click follows. Dragging the pressed object itself leaves the click
            // possible.
            if (o != s.press.get()) {
                if (GameObject* p = s.press.get()) EventSystem::Send(*p, EventSystem::Pointer::Up, e);
                s.press.Set(nullptr);
                s.eligibleForClick = false;
            }
            break;
        }
        return;
    }
    if (s.dragging)
        if (GameObject* d = s.drag.get()) EventSystem::Send(*d, EventSystem::Pointer::Drag, e);
}

void Release(Vector2 pos) {
    State& s = state();
    const PointerEvent e = MakeEvent(pos, {});
    GameObject* pressed = s.press.get();
    if (pressed) EventSystem::Send(*pressed, EventSystem::Pointer::Up, e);
    if (s.eligibleForClick) {
        GameObject* top = Topmost(pos);
        if (pressed) {
            // Read again because the OnPointerUp handler may have destroyed the pressed object.
            if (s.press.get() && ReleasedOver(*pressed, top)) EventSystem::Send(*pressed, EventSystem::Pointer::Click, e);
        } else if (top && top == s.hit.get()) {
            EventSystem::SendUpwards(*top, EventSystem::Pointer::Click, e);
        }
    }
    if (s.dragging)
        if (GameObject* d = s.drag.get()) EventSystem::Send(*d, EventSystem::Pointer::EndDrag, e);
    // Cleared only after the last event, so pressedObject() and draggedObject() still answer
    // inside the release handlers.
    s.down = s.dragging = s.dragSearched = s.eligibleForClick = false;
    s.hit.Set(nullptr);
    s.press.Set(nullptr);
    s.drag.Set(nullptr);
}

} // namespace

GameObject* EventSystem::currentSelectedGameObject() { return state().selected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* object) { state().selected.Set(object); }

int EventSystem::pixelDragThreshold() { return state().dragThreshold; }
// Negative values become 0, with which any movement starts a drag.
void EventSystem::SetPixelDragThreshold(int pixels) { state().dragThreshold = std::max(0, pixels); }

GameObject* EventSystem::pressedObject() { return state().press.get(); }
GameObject* EventSystem::draggedObject() { return state().dragging ? state().drag.get() : nullptr; }

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 p) {
    struct Hit {
        GameObject* object;
        int order;
        std::size_t index;
    };
    std::vector<Hit> hits;
    std::size_t index = 0;
    for (GameObject* o : AllSceneObjects(false)) {
        ++index;
        for (const Graphic* g : o->GetComponents<Graphic>()) {
            if (!g->Raycast(p)) continue;
            hits.push_back({o, g->canvas()->effectiveSortingOrder(), index});
            // One graphic is enough; an object is listed once however many of its graphics are
            // hit.
            break;
        }
    }
    // Higher canvas order first, then the later object in the scene walk. Hits with (order, index)
    // of (0, 5), (0, 9) and (1, 2) come out as (1, 2), (0, 9), (0, 5).
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.order != b.order ? a.order > b.order : a.index > b.index;
    });
    std::vector<GameObject*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.object);
    return out;
}

bool EventSystem::IsPointerOverGameObject() {
    State& s = state();
    const Vector2 p(Input::mousePosition());
    // The raycast is repeated only for a new frame or position, so UI changes made after the first
    // query of a frame go unseen until then.
    if (s.overFrame != Time::frameCount() || !(s.overPosition == p)) {
        s.overFrame = Time::frameCount();
        s.overPosition = p;
        s.over = !RaycastAll(p).empty();
    }
    return s.over;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return !RaycastAll(t.position).empty();
    return false;
}

int EventSystem::Send(GameObject& target, Pointer kind, const PointerEvent& event) {
    const std::vector<Behaviour*> list = target.GetComponents<Behaviour>();
    const std::weak_ptr<int> alive = target.lifetime();
    int handled = 0;
    for (Behaviour* b : list) {
        // An earlier handler may have destroyed the target, and the remaining pointers in the list
        // with it.
        if (alive.expired()) break;
        if (b->destroyed() || !b->isActiveAndEnabled()) continue;
        // Each behaviour gets its own copy, so the unhandled flag of one cannot affect the count
        // for the next.
        const PointerEvent e = event;
        e.unhandled = false;
        Guard(*b, HandlerName(kind), [&] { Dispatch(*b, kind, e); });
        if (!e.unhandled) ++handled;
    }
    return handled;
}

GameObject* EventSystem::SendUpwards(GameObject& start, Pointer kind, const PointerEvent& event) {
    for (GameObject* o = &start; o; o = o->parent())
        if (Send(*o, kind, event) > 0) return o;
    return nullptr;
}

void EventSystem::ProcessPointer() {
    // Comes first so that hit tests see canvases placed for the current screen size.
    Canvas::UpdateRootCanvases();
    State& s = state();
    const Vector2 pos(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) {
        // A new press while one is still open closes the old one at its last known position, so
        // its handlers get their release events.
        if (s.down) Release(s.lastPosition);
        Press(pos);
    }
    if (!s.down) return;
    // Moving before releasing lets a drag that crosses the threshold in the final frame begin
    // before it ends.
    Move(pos);
    // The second test ends the press even if the button-up was missed. A press and release within
    // one frame gives down, up and click in this one call.
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) Release(pos);
}

void EventSystem::Reset() { state() = State{}; }

} // namespace engine
