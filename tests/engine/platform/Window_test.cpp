/*
 * Checks the way between an SDL window and the game's 1080x1920 screen, in both directions. Going
 * out, a drawn frame is scaled into the window between black bars; coming in, SDL events pass
 * through WindowEvents and a Letterbox and become touches, keys, focus and pause changes for the
 * game. The tests make the SDL events by hand and draw with a software renderer, so they need no
 * display. Input given to WindowEvents is seen by the game at the next Frame, so a press and its
 * release are put in separate frames.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <sstream>

#include "engine/app/DriverScreen.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/FramePresenter.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using testkit::EventLog;

namespace {

SDL_Event MouseButton(Uint32 type, int x, int y) {
    // Zeroes the whole union first, so fields not set here do not hold leftovers.
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    // SDL marks the key-down events of a held key with a non-zero repeat; the first press has 0.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(WindowLetterbox, TheScreenFitsTheWindowCentredBetweenBars) {
    struct Case {
        int w, h;
        Letterbox expected;  // x, y, width, height
    };
    // The smaller ratio sets the scale. For 800x800 it is 800/1920, so the screen is 1080 *
    // 800/1920 = 450 wide with bars of (800 - 450) / 2 = 175. For 540x1200 it is 540/1080 = 0.5,
    // so it is 960 high with bars of 120. The last case has scale 1 and bars of 540 at the sides.
    for (const Case& c : {Case{800, 800, {175, 0, 450, 800}}, Case{540, 1200, {0, 120, 540, 960}},
                          Case{1080, 1920, {0, 0, 1080, 1920}}, Case{2160, 1920, {540, 0, 1080, 1920}}}) {
        const Letterbox b = Letterbox::Fit(1080, 1920, c.w, c.h);
        EXPECT_EQ(b.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(b.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(b.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(b.height, c.expected.height) << c.w << "x" << c.h;
    }
    // A window pixel and back lands within one window pixel, y turned over.
    const Letterbox b = Letterbox::Fit(1080, 1920, 800, 800);
    int x = 0, y = 0;
    // Screen y grows upwards and window y downwards: 540 * 800/1920 = 225 right of the bar, and
    // (1920 - 1900) * 800/1920 = 8.3, cut to pixel 8.
    b.ToWindow({540, 1900}, x, y);
    EXPECT_EQ(x, 175 + 225);
    EXPECT_EQ(y, 8);
    const Vector2 back = b.ToScreen(x, y);
    // One window pixel covers 1 / scale = 2.4 screen points here, so no closer match can be asked
    // of a whole pixel.
    EXPECT_NEAR(back.x, 540, 1 / b.scale);
    EXPECT_NEAR(back.y, 1900, 1 / b.scale);
}

class WindowInput : public uitest::UiTest {
protected:
    // A button of the screen's lower left quarter.
    Button& MakeButton() {
        GameObject* canvas = MakeCanvas("Canvas");
        // Half the screen's width and half its height from the lower left corner. The tests rely
        // on this for the pixels they read and the points they click.
        GameObject* o = MakeImage("Play", canvas, {0, 0, 540, 960});
        o->GetComponent<Image>()->color = Color::red();
        Button& b = o->AddComponent<Button>();
        b.onClick.AddListener([] { EventLog::Add("clicked"); });
        return b;
    }
    // Must match the 800x800 surface below, or clicks would not land where the button is drawn.
    const Letterbox box_ = Letterbox::Fit(1080, 1920, 800, 800);
};

TEST_F(WindowInput, TheScreenIsShownScaledInTheWindowAndAClickThereReachesTheButton) {
    MakeButton();
    ScreenRenderer screen;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the pixel
    // reader below depends on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 800, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    // Draws straight into the surface's memory, so the result can be read back without a window.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
        // Kept in a scope of its own so that it is gone before the renderer it uses is destroyed.
        FramePresenter presenter(renderer);
        std::string error;
        ASSERT_TRUE(presenter.Draw(screen.Draw(), error)) << error;
        // SDL may hold drawing commands back until the frame is presented; without this the
        // surface could still be unpainted.
        SDL_RenderPresent(renderer);
    }
    auto pixel = [&](int x, int y) {
        // A row is pitch bytes long, which may be more than width * 4, so the row offset must not
        // be worked out from the width. Alpha is not read: the comparison is about colour.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return Color32(p[0], p[1], p[2], 255);
    };
    EXPECT_EQ(pixel(100, 400), Color32(0, 0, 0, 255)) << "the bar left of the screen";
    EXPECT_EQ(pixel(700, 400), Color32(0, 0, 0, 255)) << "the bar right of it";
    // The button fills the screen's lower left quarter: window 175-400 across, 400-800 down.
    EXPECT_EQ(pixel(290, 600), Color32(255, 0, 0, 255));
    EXPECT_EQ(pixel(500, 600), Color32(0, 0, 0, 255)) << "the screen right of the button";
    EXPECT_EQ(pixel(290, 200), Color32(0, 0, 0, 255)) << "the screen above it";
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);

    // A click on the window where the button shows.
    WindowEvents events;
    // Window pixel (290, 600) is screen point ((290 - 175) * 2.4, 1920 - 600 * 2.4) = (276, 480),
    // inside the 540x960 button.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 290, 600), box_);
    Frame();
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 290, 600), box_);
    Frame();
    EXPECT_EQ(EventLog::events(), std::vector<std::string>{"clicked"});
    // Pressed in a bar: no touch at all.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 600), box_);
    Frame();
    // Window x 100 lies left of the 175 pixel bar edge, so the press is dropped and not moved to
    // the nearest screen point.
    EXPECT_EQ(Input::touchCount(), 0);
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 600), box_);
    Frame();
    // The release in the bar adds no second click either.
    EXPECT_EQ(EventLog::events().size(), 1u);
}

// Follows the pointer while dragged (as food carried to the pet does) and says where it was
// let go.
struct Carried : Behaviour {
    // Counts drag calls, so the log shows how many moves arrived and not only where the object
    // ended up.
    int drags = 0;
    void OnMouseDown() override { EventLog::Add("picked up"); }
    void OnMouseDrag() override {
        ++drags;
        const Vector3 p = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
        // Keeps z at 0: the converted point's depth comes from the camera and would pull the
        // object off its plane.
        transform().SetPosition({p.x, p.y, 0});
    }
    void OnMouseUp() override {
        GameObject* mouth = GameObject::Find("Mouth");
        // Tests the position the last drag call left the object at, not the pointer's position at
        // the release.
        const bool over = mouth->GetComponent<Collider2D>()->OverlapPoint(Vector2(transform().position()));
        EventLog::Add("let go " + std::string(over ? "over the mouth" : "elsewhere") + " after " + std::to_string(drags));
    }
};

// The desktop's mouse, without a display: each pointer command of the driver becomes the
// mouse event of the window pixel showing its point, handed to the window's events before
// the next frame.
class MouseScreen : public DriverScreen {
public:
    explicit MouseScreen(const Letterbox& box) : box_(box) {}
    void PointerDown(Vector2 p) override { Post(SDL_MOUSEBUTTONDOWN, p); }
    void PointerMove(Vector2 p) override { Post(SDL_MOUSEMOTION, p); }
    void PointerUp(Vector2 p) override { Post(SDL_MOUSEBUTTONUP, p); }
    void BeforeFrame() override {
        // All events of the commands since the last frame are handled first, and only then does
        // BeginFrame run, so they count for the frame about to start.
        for (const SDL_Event& e : queued_) events_.Handle(e, box_);
        queued_.clear();
        events_.BeginFrame();
    }
    // There is no picture to take here, so a script asking for one is told that it failed.
    bool Screenshot(const std::string&, std::string&) override { return false; }

private:
    void Post(Uint32 type, Vector2 p) {
        int x = 0, y = 0;
        // Goes through whole window pixels, as a real mouse does, so the point loses the same
        // precision.
        box_.ToWindow(p, x, y);
        SDL_Event e = MouseButton(type, x, y);
        if (type == SDL_MOUSEMOTION) {
            // Motion and button events share the union's memory, so the event is cleared before
            // the motion fields are set; otherwise button data would remain in it.
            e = SDL_Event{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
        }
        queued_.push_back(e);
    }
    Letterbox box_;
    WindowEvents events_;
    std::vector<SDL_Event> queued_;
};

TEST_F(WindowInput, MouseDownMoveAndUpReachTheHandlersTheDriversDragReaches) {
    // Builds the same scene from nothing for each way of input, runs one drag command and returns
    // the log, so the two logs can be compared line by line.
    auto run = [&](std::shared_ptr<DriverScreen> screen) {
        // Both runs create objects with the same names; without the reset the second run could
        // find those of the first.
        engine().Reset();
        EventLog::Clear();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>().SetOrthographic(true);
        GameObject* food = GameObject::Create("Food");
        food->transform().SetPosition({-2, -3, 0});
        food->AddComponent<BoxCollider2D>();
        food->AddComponent<Carried>();
        GameObject* mouth = GameObject::Create("Mouth");
        mouth->transform().SetPosition({1.5f, 2, 0});
        mouth->AddComponent<BoxCollider2D>().SetIsTrigger(true);
        std::ostringstream out, err;
        HeadlessDriver driver(out, err, nullptr);
        // With no screen given, the driver moves the pointer in its own way, and that run is the
        // reference.
        if (screen) driver.SetScreen(screen);
        std::istringstream script("drag Food Mouth\n");
        EXPECT_EQ(driver.Run(script), 0) << err.str();
        return EventLog::events();
    };
    const auto driven = run(nullptr);
    // The count of 10 is part of the line, so a lost or doubled mouse move would show in the
    // comparison below.
    EXPECT_EQ(driven, (std::vector<std::string>{"picked up", "let go over the mouth after 10"}));
    // The mouse in a window a third of the screen's size, with bars above and below.
    EXPECT_EQ(run(std::make_shared<MouseScreen>(Letterbox::Fit(1080, 1920, 360, 900))), driven);
}

struct AppEvents : Behaviour {
    void OnApplicationFocus(bool on) override { EventLog::Add(on ? "focus" : "no focus"); }
    void OnApplicationPause(bool on) override { EventLog::Add(on ? "pause" : "resume"); }
};

TEST_F(WindowInput, FocusMinimisingKeysAndClosingReachTheGameAsThePhonesDo) {
    GameObject::Create("App")->AddComponent<AppEvents>();
    WindowEvents events;
    // Six events give four lines: the first gain says nothing because the window already counts as
    // focused, and the second loss repeats the first.
    for (Uint8 w : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST,
                    SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        events.Handle(WindowEvent(w), box_);
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"no focus", "pause", "resume", "focus"}))
        << "the window starts focused, and each change counts once";

    struct Key {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Escape and Backspace both arrive as the game's Escape key, the way a phone's back button
    // does, so each key is released before the next is pressed.
    for (const Key& k : {Key{SDLK_ESCAPE, KeyCode::Escape}, Key{SDLK_BACKSPACE, KeyCode::Escape}, Key{SDLK_q, KeyCode::Q},
                         Key{SDLK_7, KeyCode::Alpha7}, Key{SDLK_LEFT, KeyCode::LeftArrow}, Key{SDLK_SPACE, KeyCode::Space}}) {
        events.Handle(KeyEvent(SDL_KEYDOWN, k.sdl), box_);
        // A repeat sent by a held key, in the same frame as the press; the press must still be
        // reported.
        events.Handle(KeyEvent(SDL_KEYDOWN, k.sdl, true), box_);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(k.key)) << SDL_GetKeyName(k.sdl);
        events.Handle(KeyEvent(SDL_KEYUP, k.sdl), box_);
        // The release needs a frame of its own, since GetKeyDown and GetKeyUp describe changes of
        // the current frame.
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(k.key)) << SDL_GetKeyName(k.sdl);
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit, box_);
    // Closing the window sets a request that the game's loop can read; the process does not end
    // here.
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(WindowInput, AScriptedWindowTakesOnlyTheScriptsPointer) {
    MakeButton();
    GameObject::Create("App")->AddComponent<AppEvents>();
    // True makes this a scripted window, which leaves the desktop's input out.
    WindowEvents events(true);
    events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), box_);
    events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), box_);
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 290, 600), box_);
    Frame();
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 290, 600), box_);
    Frame();
    EXPECT_TRUE(EventLog::events().empty()) << "the desktop's mouse, keys and focus do not reach the game";
    for (auto kind : {WindowEvents::Pointer::Down, WindowEvents::Pointer::Up}) {
        // The point is in screen units already, the middle of the button, and is not converted
        // through the box as a mouse event would be.
        events.Handle(WindowEvents::PointerEvent(kind, {270, 480}, 1), box_);
        Frame();
    }
    EXPECT_EQ(EventLog::events(), std::vector<std::string>{"clicked"});
    // The script's point as it is, also off the screen.
    events.Handle(WindowEvents::PointerEvent(WindowEvents::Pointer::Down, {-5.25f, 2000.125f}, 1), box_);
    Frame();
    // Compared exactly: both values can be held by a float without rounding, and a trip through
    // window pixels would have changed them.
    EXPECT_EQ(Input::mousePosition().x, -5.25f);
    EXPECT_EQ(Input::mousePosition().y, 2000.125f);
}

TEST_F(WindowInput, TheWheelPinchesTwoFingersApartAroundThePointer) {
    WindowEvents events;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 400;
    move.motion.y = 400;
    // Puts the pointer at window (400, 400), which is the middle of the screen: (400 - 175) * 2.4
    // = 540 and 1920 - 400 * 2.4 = 960.
    events.Handle(move, box_);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    events.Handle(wheel, box_);
    std::vector<float> spreads;
    for (int frame = 0; frame < 4; ++frame) {
        // Each BeginFrame moves the pinch on by one step, so a single wheel event plays out over
        // several frames.
        events.BeginFrame();
        Frame();
        // The second touch is read only while there are two; the frame after both fingers are gone
        // is noted as 0.
        if (Input::touchCount() == 2)
            spreads.push_back(Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position));
        else
            spreads.push_back(0);
        EXPECT_FALSE(Input::GetMouseButton(0)) << "the pinch leaves the primary pointer alone";
    }
    EXPECT_EQ(spreads, (std::vector<float>{200, 240, 240, 0})) << "down, apart, lifted, gone";
    // In the loop's last frame the fingers are gone, and the first touch reads as a position at x
    // 0.
    EXPECT_NEAR(Input::GetTouch(0).position.x, 0, 1e-3);
    events.BeginFrame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0) << "one notch, one pinch";
}

} // namespace
