#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the game asks of the application and the phone it runs on. Headless, nothing here
// reaches the operating system: quitting and opening links are recorded for the frame loop
// and for tests, and the network state and screen are whatever was set.
//
// Log line: "screen resolution refused: <width>x<height>"
class Application {
public:
    enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };
    enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown, AutoRotation };

    // Whether calls to the phone's host activity are made (the headless driver: --device).
    static bool isDevice();
    static void SetIsDevice(bool device);
    // The development environment: everything that is not the device.
    static bool isEditor();

    // Asks the frame loop to end the program after the current frame.
    static void Quit();
    static bool quitRequested();

    static void OpenURL(const std::string& url);
    // Every URL opened since the last reset, oldest first.
    static const std::vector<std::string>& openedUrls();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    // Asks for a windowed screen of that many pixels. Like a phone's or a desktop's own
    // screen, it changes only at the start of the next frame (ApplyPendingResolution);
    // sizes below 1 are refused (logged). The last request of a frame wins.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    // Hooked at the start of each frame.
    static void ApplyPendingResolution();

    static ScreenOrientation screenOrientation();
    // A landscape orientation makes the screen wider than high, a portrait one higher than
    // wide (its width and height swap when they do not); auto-rotation keeps the screen.
    static void SetScreenOrientation(ScreenOrientation orientation);
    // Every orientation set since the last reset, oldest first.
    static const std::vector<ScreenOrientation>& orientationChanges();

    // The frame rate the game asks for; -1 means the platform's own rate.
    // Keeps the screen from sleeping while the game runs.
    static bool neverSleep();
    static void SetNeverSleep(bool on);
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Names as written above ("NotReachable", "LandscapeLeft", ...), for scripts and logs.
    static std::string_view NameOf(NetworkReachability reachability);
    static std::string_view NameOf(ScreenOrientation orientation);
    static std::optional<NetworkReachability> ParseReachability(std::string_view name);
    static std::optional<ScreenOrientation> ParseOrientation(std::string_view name);

    // Back to the defaults: not a device, nothing quit or opened, reachable via local area,
    // a 1080x1920 full-screen portrait screen with no resolution asked for, frame rate -1.
    static void ResetForTests();

private:
    Application() = delete;
};

} // namespace engine
