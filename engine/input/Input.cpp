/*
 * Collects pointer and key events in a queue and turns them into per-frame input state. The Push
 * calls just append; BeginFrame clears what lasted one frame and replays the queue in order, and
 * the queries read the result. So a pushed event becomes visible at the next BeginFrame. Finger 0
 * doubles as the mouse and its button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
// Serves pointers and keys alike: key events carry finger 0 and an empty position, pointer events
// carry KeyCode::None.
struct Event {
    enum Kind { Down, Move, Up, KeyDown, KeyUp } kind;
    Vector2 position;
    int finger;
    KeyCode key;
};
// The deltas and the down and up flags last one frame; button, held and the mouse position carry
// over until an event changes them.
struct State {
    std::vector<Event> queued;
    std::vector<Touch> touches;
    Vector2 mouse{};
    Vector2 mouseDelta{};
    bool buttonDown = false, button = false, buttonUp = false;
    std::array<bool, static_cast<int>(KeyCode::Count)> held{}, down{}, up{};
};
State& state() {
    static State s;
    return s;
}
int K(KeyCode k) { return static_cast<int>(k); }
} // namespace

int Input::touchCount() { return static_cast<int>(state().touches.size()); }
// The index is a place in the list, not a finger id, and it can shift when an ended touch is
// removed.
Touch Input::GetTouch(int index) {
    const auto& t = state().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return state().touches; }
bool Input::GetMouseButtonDown(int b) { return b == 0 && state().buttonDown; }
bool Input::GetMouseButton(int b) { return b == 0 && state().button; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && state().buttonUp; }
Vector3 Input::mousePosition() { return {state().mouse.x, state().mouse.y, 0.f}; }

float Input::GetAxis(const std::string& name) {
    const State& s = state();
    if (name == "Mouse X") return s.mouseDelta.x / kAxisPixels;
    if (name == "Mouse Y") return s.mouseDelta.y / kAxisPixels;
    // Opposite arrows held together cancel out to 0.
    if (name == "Horizontal") return (s.held[K(KeyCode::RightArrow)] ? 1.f : 0.f) - (s.held[K(KeyCode::LeftArrow)] ? 1.f : 0.f);
    if (name == "Vertical") return (s.held[K(KeyCode::UpArrow)] ? 1.f : 0.f) - (s.held[K(KeyCode::DownArrow)] ? 1.f : 0.f);
    return 0.f;
}

bool Input::GetKeyDown(KeyCode key) { return state().down[K(key)]; }
bool Input::GetKey(KeyCode key) { return state().held[K(key)]; }
bool Input::GetKeyUp(KeyCode key) { return state().up[K(key)]; }
bool Input::anyKeyDown() {
    const State& s = state();
    // A press of finger 0 counts as a key here.
    return s.buttonDown || std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}

void Input::PushPointerDown(Vector2 p, int f) { state().queued.push_back({Event::Down, p, f, KeyCode::None}); }
void Input::PushPointerMove(Vector2 p, int f) { state().queued.push_back({Event::Move, p, f, KeyCode::None}); }
void Input::PushPointerUp(Vector2 p, int f) { state().queued.push_back({Event::Up, p, f, KeyCode::None}); }
void Input::PushKeyDown(KeyCode k) { state().queued.push_back({Event::KeyDown, {}, 0, k}); }
void Input::PushKeyUp(KeyCode k) { state().queued.push_back({Event::KeyUp, {}, 0, k}); }

void Input::BeginFrame() {
    State& s = state();
    // Touches that ended last frame are gone; the others stand still until moved.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Leaves button and held alone, since those last until a release arrives.
    s.buttonDown = s.buttonUp = false;
    s.mouseDelta = {};
    s.down.fill(false);
    s.up.fill(false);

    std::vector<Event> events;
    // Takes the events out and leaves the queue empty, so each one is replayed once.
    events.swap(s.queued);
    for (const Event& e : events) {
        // Looked up afresh for each event, because adding a touch can move the list's storage.
        auto touch = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
        switch (e.kind) {
        case Event::Down:
            // A finger already in the list does not get a second entry.
            if (touch == s.touches.end()) s.touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
            if (e.finger == 0) {
                s.buttonDown = s.button = true;
                // Sets the position without adding to mouseDelta, so a press elsewhere does not
                // read as a drag.
                s.mouse = e.position;
            }
            break;
        case Event::Move:
            if (touch != s.touches.end()) {
                // Adds up the steps: moves from x 0 to 3 and then to 5 in one frame give a delta
                // of 5, not 2.
                touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
                touch->position = e.position;
                // A touch that began this frame stays Began even if it also moved, so readers do
                // not miss its start.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            // Needs no touch, so the mouse can move with no button pressed.
            if (e.finger == 0) {
                s.mouseDelta = s.mouseDelta + (e.position - s.mouse);
                s.mouse = e.position;
            }
            break;
        case Event::Up:
            if (touch != s.touches.end()) {
                touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
                touch->position = e.position;
                // The ended touch stays listed for this frame so that readers can see it; the next
                // BeginFrame removes it.
                touch->phase = TouchPhase::Ended;
            }
            if (e.finger == 0) {
                s.mouseDelta = s.mouseDelta + (e.position - s.mouse);
                s.mouse = e.position;
                s.button = false;
                // buttonDown is left as it is, so a press and release within one frame show both
                // flags while button is already false.
                s.buttonUp = true;
            }
            break;
        case Event::KeyDown:
            // Repeated key-down events while the key is held do not count as new presses.
            if (!s.held[K(e.key)]) s.down[K(e.key)] = true;
            s.held[K(e.key)] = true;
            break;
        case Event::KeyUp:
            // A release without a press before it is not reported. A key pressed and released in
            // one frame has both down and up set, and held false.
            if (s.held[K(e.key)]) s.up[K(e.key)] = true;
            s.held[K(e.key)] = false;
            break;
        }
    }
}

// Also drops events still waiting in the queue.
void Input::Reset() { state() = State{}; }

} // namespace engine
