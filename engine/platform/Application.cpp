/*
 * Keeps the application and screen settings in one shared State, which the static methods read and
 * write through state(). Setters act at once, except SetResolution, which parks a request until
 * ApplyPendingResolution copies it in. Opened URLs and set orientations pile up in lists until
 * ResetForTests replaces the whole state. No lock guards the state, so its callers belong on one
 * thread.
 */
#include "engine/platform/Application.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kResolutionRefused = "screen resolution refused: ";

struct State {
    bool neverSleep = false;
    bool device = false;
    bool quit = false;
    std::vector<std::string> urls;
    Application::NetworkReachability reachability = Application::NetworkReachability::ReachableViaLocalArea;
    int width = 1080;
    int height = 1920;
    bool fullScreen = true;
    struct Resolution {
        int width, height;
        bool fullScreen;
    };
    // Empty when no change is waiting. While it is filled, the getters go on giving the old size
    // and mode.
    std::optional<Resolution> pending;
    Application::ScreenOrientation orientation = Application::ScreenOrientation::Portrait;
    std::vector<Application::ScreenOrientation> orientations;
    int frameRate = -1;
};

// Built on the first call, so it is ready even for code that runs during static initialization.
// The reference stays good across ResetForTests, which assigns into the same object.
State& state() {
    static State s;
    return s;
}

using Reach = Application::NetworkReachability;
using Orient = Application::ScreenOrientation;

// The row count is part of the type, so a new enumerator needs its own row and a larger count;
// without a row it is named "?" and cannot be parsed.
constexpr std::array<std::pair<Reach, std::string_view>, 3> kReachNames{{
    {Reach::NotReachable, "NotReachable"},
    {Reach::ReachableViaCarrier, "ReachableViaCarrier"},
    {Reach::ReachableViaLocalArea, "ReachableViaLocalArea"},
}};

constexpr std::array<std::pair<Orient, std::string_view>, 5> kOrientNames{{
    {Orient::Portrait, "Portrait"},
    {Orient::LandscapeLeft, "LandscapeLeft"},
    {Orient::LandscapeRight, "LandscapeRight"},
    {Orient::PortraitUpsideDown, "PortraitUpsideDown"},
    {Orient::AutoRotation, "AutoRotation"},
}};

// The views returned point at string literals, so callers may keep them.
template <typename Enum, std::size_t N>
std::string_view nameIn(const std::array<std::pair<Enum, std::string_view>, N>& names, Enum value) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    return "?";
}

// The match is exact, case included: "Portrait" gives a value, "portrait" gives none.
template <typename Enum, std::size_t N>
std::optional<Enum> parseIn(const std::array<std::pair<Enum, std::string_view>, N>& names,
                            std::string_view text) {
    for (const auto& [v, name] : names)
        if (name == text) return v;
    return std::nullopt;
}

} // namespace

bool Application::isDevice() { return state().device; }
void Application::SetIsDevice(bool device) { state().device = device; }
bool Application::isEditor() { return !state().device; }

void Application::Quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }

void Application::OpenURL(const std::string& url) { state().urls.push_back(url); }
// This is the live list, not a copy: a later OpenURL may move its elements, so don't hold
// iterators across one.
const std::vector<std::string>& Application::openedUrls() { return state().urls; }

Application::NetworkReachability Application::internetReachability() { return state().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) {
    state().reachability = reachability;
}

int Application::screenWidth() { return state().width; }
int Application::screenHeight() { return state().height; }
// Leaves a waiting SetResolution request in place, which then replaces this size when it is
// applied.
void Application::SetScreenSize(int width, int height) {
    state().width = width;
    state().height = height;
}

void Application::SetResolution(int width, int height, bool fullScreen) {
    // A refusal leaves an earlier valid request waiting: after 1280x720, a call with 0x720 is only
    // logged and 1280x720 is still applied.
    if (width < 1 || height < 1) {
        Log::Error(std::string(kResolutionRefused) + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    state().pending = State::Resolution{width, height, fullScreen};
}
bool Application::fullScreen() { return state().fullScreen; }
void Application::ApplyPendingResolution() {
    State& s = state();
    if (!s.pending) return;
    s.width = s.pending->width;
    s.height = s.pending->height;
    s.fullScreen = s.pending->fullScreen;
    // Makes each request apply once; otherwise it would undo later SetScreenSize calls and
    // orientation swaps every frame.
    s.pending.reset();
}

Application::ScreenOrientation Application::screenOrientation() { return state().orientation; }
void Application::SetScreenOrientation(ScreenOrientation orientation) {
    State& s = state();
    s.orientation = orientation;
    s.orientations.push_back(orientation);
    // The phone turns: the screen's long side follows the orientation.
    const bool landscape = orientation == Orient::LandscapeLeft || orientation == Orient::LandscapeRight;
    const bool portrait = orientation == Orient::Portrait || orientation == Orient::PortraitUpsideDown;
    // From 1080x1920, LandscapeLeft gives 1920x1080, and LandscapeRight after it changes nothing
    // as the width is already the longer side. A square screen never swaps.
    if ((landscape && s.width < s.height) || (portrait && s.width > s.height)) std::swap(s.width, s.height);
}
const std::vector<Application::ScreenOrientation>& Application::orientationChanges() {
    return state().orientations;
}

int Application::targetFrameRate() { return state().frameRate; }
bool Application::neverSleep() { return state().neverSleep; }
void Application::SetNeverSleep(bool on) { state().neverSleep = on; }
void Application::SetTargetFrameRate(int framesPerSecond) { state().frameRate = framesPerSecond; }

std::string_view Application::NameOf(NetworkReachability reachability) {
    return nameIn(kReachNames, reachability);
}
std::string_view Application::NameOf(ScreenOrientation orientation) { return nameIn(kOrientNames, orientation); }
std::optional<Application::NetworkReachability> Application::ParseReachability(std::string_view name) {
    return parseIn(kReachNames, name);
}
std::optional<Application::ScreenOrientation> Application::ParseOrientation(std::string_view name) {
    return parseIn(kOrientNames, name);
}

// Also drops a waiting resolution request.
void Application::ResetForTests() { state() = State{}; }

} // namespace engine
