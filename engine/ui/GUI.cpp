/*
 * Turns the primary pointer's press and release into button clicks and keeps a list of the
 * controls drawn. BeginFrame samples the pointer, BeginPass then empties the list and the skin,
 * and each control call records itself before it tests for a click. All of it shares one static
 * State, so the press outlives the pass while the drawn list does not.
 */
#include "engine/ui/GUI.h"

#include <optional>

#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/GUISkin.h"

namespace engine {

namespace {
struct State {
    std::optional<Vector2> pressedAt;  // GUI coordinates of the press still held
    std::optional<Vector2> releasedAt;  // set in the frame of the release
    std::vector<GUI::Control> drawn;
};
State& state() {
    static State s;
    return s;
}
Vector2 Pointer() {
    const Vector3 p = Input::mousePosition();
    return GUI::ToGui({p.x, p.y});
}
} // namespace

// Flips the y axis: on a screen 600 pixels high, y = 590 from the bottom becomes 10 from the top.
Vector2 GUI::ToGui(const Vector2& screen) { return {screen.x, static_cast<float>(Application::screenHeight()) - screen.y}; }

void GUI::BeginFrame() {
    State& s = state();
    // A release lasts one frame. It is cleared before the new input is read, so a press arriving
    // in this same frame is kept.
    if (s.releasedAt) {
        s.releasedAt.reset();
        s.pressedAt.reset();
    }
    if (Input::GetMouseButtonDown(0)) s.pressedAt = Pointer();
    // A release counts only after a recorded press. Down and up in one frame both register,
    // because the press is stored first.
    if (Input::GetMouseButtonUp(0) && s.pressedAt) s.releasedAt = Pointer();
}

void GUI::BeginPass() {
    skin = nullptr;
    state().drawn.clear();
}

void GUI::Reset() {
    skin = nullptr;
    state() = State{};
}

const std::vector<GUI::Control>& GUI::drawn() { return state().drawn; }

bool GUI::Clicked(const Rect& position) {
    const State& s = state();
    return s.pressedAt && s.releasedAt && position.Contains(*s.pressedAt) && position.Contains(*s.releasedAt);
}

void GUI::Record(Control::Kind kind, const Rect& position, const std::string& text, const GUIStyle& style) {
    // The skin's name is copied as text, so the record does not follow later changes of skin.
    state().drawn.push_back({kind, position, text, skin ? skin->name : std::string(), style});
}

bool GUI::Button(const Rect& position, const std::string& text) {
    Record(Control::Kind::Button, position, text);
    return Clicked(position);
}

bool GUI::Button(const Rect& position, const std::shared_ptr<Texture2D>& image) {
    Record(Control::Kind::Button, position, image ? image->name() : std::string());
    return Clicked(position);
}

void GUI::Box(const Rect& position, const std::string& text) { Record(Control::Kind::Box, position, text); }

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    Record(Control::Kind::Label, position, text, style);
}

} // namespace engine
