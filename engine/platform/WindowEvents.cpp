/*
 * Translates SDL events into Input's pointer and key calls and into the engine's focus and pause
 * messages. Handle sorts each event to a helper; mouse and script events meet in Press, Move and
 * Release, which keep one press open at a time. Wheel notches are only counted as they arrive, and
 * BeginFrame plays them out as a pinch, one stage a call, around the last pointer position. A
 * pinch does not start while a press is open; its notches wait.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Letterbox.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Letters and digits map by offset, which needs both enumerations to run without gaps: SDLK_c lies
// 2 past SDLK_a and becomes KeyCode::A + 2.
KeyCode KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
    }
}

// The type of the script's pointer events, registered with SDL once.
Uint32 ScriptEventType() {
    static const Uint32 type = [] {
        // SDL returns the largest Uint32 when it has no event numbers left.
        const Uint32 t = SDL_RegisterEvents(1);
        return t == static_cast<Uint32>(-1) ? static_cast<Uint32>(SDL_USEREVENT) : t;
    }();
    return type;
}

// A float carried bit for bit in a user event's pointer field.
void* PackFloat(float v) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(std::bit_cast<std::uint32_t>(v))); }
// The cast to 32 bits drops the zeros that widening added on a 64-bit platform. 1.0f travels as
// 0x3F800000 and is never used as an address.
float UnpackFloat(const void* p) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p)));
}

// A window pixel as a screen point, kept on the screen.
Vector2 OnScreen(const Letterbox& box, int x, int y) {
    const Vector2 p = box.ToScreen(x, y);
    return {std::clamp(p.x, 0.f, static_cast<float>(box.screenWidth)),
            std::clamp(p.y, 0.f, static_cast<float>(box.screenHeight))};
}

} // namespace

SDL_Event WindowEvents::PointerEvent(Pointer kind, Vector2 screen, std::uint32_t windowId) {
    SDL_Event e{};
    e.type = ScriptEventType();
    e.user.windowID = windowId;
    e.user.code = static_cast<Sint32>(kind);
    e.user.data1 = PackFloat(screen.x);
    e.user.data2 = PackFloat(screen.y);
    return e;
}

void WindowEvents::Handle(const SDL_Event& e, const Letterbox& box) {
    // The number is handed out at run time, so it cannot be a case label below.
    if (e.type == ScriptEventType()) {
        if (scripted_) Script(e);
        return;
    }
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: Mouse(e, box); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!scripted_) Key(e);
        break;
    case SDL_WINDOWEVENT:
        if (!scripted_) Window(e);
        break;
    case SDL_QUIT: Application::Quit(); break;
    default: break;
    }
}

void WindowEvents::Mouse(const SDL_Event& e, const Letterbox& box) {
    if (scripted_) return;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Just the press has to start inside the box. Moves and releases outside it still go
        // through, so a drag that leaves the screen can end.
        if (e.button.button == SDL_BUTTON_LEFT && box.Contains(e.button.x, e.button.y))
            Press(OnScreen(box, e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION: Move(OnScreen(box, e.motion.x, e.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Release(OnScreen(box, e.button.x, e.button.y));
        break;
    // SDL marks reversed scrolling as flipped, and the sign is turned back here. Opposite notches
    // cancel: 2 up and 1 down leave 1 waiting.
    case SDL_MOUSEWHEEL: notches_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y; break;
    default: break;
    }
}

void WindowEvents::Script(const SDL_Event& e) {
    const Vector2 p{UnpackFloat(e.user.data1), UnpackFloat(e.user.data2)};
    switch (static_cast<Pointer>(e.user.code)) {
    case Pointer::Down: Press(p); break;
    case Pointer::Move: Move(p); break;
    case Pointer::Up: Release(p); break;
    }
}

void WindowEvents::Press(Vector2 p) {
    if (pressed_) return;
    pressed_ = true;
    pointer_ = p;
    Input::PushPointerDown(p);
}

void WindowEvents::Move(Vector2 p) {
    // Kept up to date without a press too, because the next pinch is centred here.
    pointer_ = p;
    if (pressed_) Input::PushPointerMove(p);
}

void WindowEvents::Release(Vector2 p) {
    if (!pressed_) return;
    pressed_ = false;
    pointer_ = p;
    Input::PushPointerUp(p);
}

void WindowEvents::Key(const SDL_Event& e) {
    if (e.key.repeat) return;
    const KeyCode k = KeyOf(e.key.keysym.sym);
    if (k == KeyCode::None) return;
    if (e.type == SDL_KEYDOWN)
        Input::PushKeyDown(k);
    else
        Input::PushKeyUp(k);
}

void WindowEvents::Window(const SDL_Event& e) {
    switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
        const bool focus = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // focused_ starts true, so a first gain of focus sends nothing.
        if (focus == focused_) return;
        focused_ = focus;
        Engine::Get().SendApplicationFocus(focus);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        if (minimised_) return;
        minimised_ = true;
        Engine::Get().SendApplicationPause(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // Both events can also come without a minimise before them, and must not end a pause that
        // never began.
        if (!minimised_) return;
        minimised_ = false;
        Engine::Get().SendApplicationPause(false);
        break;
    default: break;
    }
}

void WindowEvents::BeginFrame() {
    constexpr int kFirst = 1, kSecond = 2;
    switch (pinchStage_) {
    case 0:
        if (notches_ == 0 || pressed_) return;
        pinchOut_ = notches_ > 0;
        notches_ += pinchOut_ ? -1 : 1;
        // Centre and direction stay fixed for the whole pinch, whatever the mouse or wheel does
        // meanwhile. The points are not held to the screen: a centre at x 50 puts finger 1 at -50.
        pinchAt_ = pointer_;
        Input::PushPointerDown(pinchAt_ - Vector2{kPinchSpread, 0}, kFirst);
        Input::PushPointerDown(pinchAt_ + Vector2{kPinchSpread, 0}, kSecond);
        pinchStage_ = 1;
        break;
    case 1: {
        // 100 becomes 120 outwards or about 83.3 inwards, so the fingers end 240 or about 167
        // pixels apart.
        const float spread = pinchOut_ ? kPinchSpread * kPinchStep : kPinchSpread / kPinchStep;
        Input::PushPointerMove(pinchAt_ - Vector2{spread, 0}, kFirst);
        Input::PushPointerMove(pinchAt_ + Vector2{spread, 0}, kSecond);
        pinchStage_ = 2;
        break;
    }
    default: {
        // The same spread as in the move, so the fingers lift where they are. The next notch
        // begins a call later: two notches take six calls.
        const float spread = pinchOut_ ? kPinchSpread * kPinchStep : kPinchSpread / kPinchStep;
        Input::PushPointerUp(pinchAt_ - Vector2{spread, 0}, kFirst);
        Input::PushPointerUp(pinchAt_ + Vector2{spread, 0}, kSecond);
        pinchStage_ = 0;
        break;
    }
    }
}

} // namespace engine
