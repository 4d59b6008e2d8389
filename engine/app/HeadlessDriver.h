#pragma once
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class DriverScreen;
class GameObject;
class StandInHost;
class StandInStore;

// Runs the game from a script, one command per line (blank lines and lines starting
// with # are skipped), printing what the script asks for. The commands are the table in
// Commands() (Usage() lists them); a new command is a line there and a handler:
//   frames N | wait S | clock +S | clock =EPOCH | seed N (the random numbers from here on)
//   set pref int|float|string KEY VALUE
//   load SCENE (a build index or a name; loaded at the end of one frame)
//   send OBJECT METHOD [ARG] | host OBJECT METHOD [ARG] | hostfail METHOD on|off
//   press OBJECT | drag OBJECT TO_OBJECT | touch down|move|up X Y|OBJECT | tap X Y
//   mic FILE.wav | mic off | mic on
//   back | focus on|off | pause on|off | quit
//   print scene | print pref KEY | print object NAME | print state OBJECT
//   print host (host calls, then store calls as `store METHOD "ARG"`, then the addresses
//   opened since the last print as `url "ADDRESS"`) | print log
//   screenshot FILE.png
// `drag` presses OBJECT (shown), moves the pointer over some frames and releases it over
// TO_OBJECT, which may be hidden when the drag starts (a target that the press shows, such
// as a mouth trigger switched on while a food is held); its place is taken at the start.
// Arguments with spaces go in double quotes. `hostfail` makes the stand-in host fail every
// call of METHOD from now on (on), or take them again (off); the command line's
// --host-fail METHOD does the same from the first frame. A run of frames is at most
// kMaxFrames long (`frames` up to 1000000, `wait` up to 16666 s), so no script line runs for
// hours; the device clock saturates at the limits of 64-bit milliseconds.
// The pointer commands (touch, tap, drag) and the frames go through the run's screen
// (DriverScreen): headless by default, a window when one is set; `screenshot` writes what
// that screen shows, and prints nothing.
// `touch` with an object name touches the object's screen point, as `drag` finds it. `mic`
// feeds the first channel of a WAV file (16-bit or float) to the default capture device as
// it is, at the rate the capture runs (no resampling); a relative path is taken from the
// script's folder (SetScriptFolder; the current one for standard input). `mic off` takes
// every capture device away, as a phone without the permission has none; `mic on` gives
// the default one back.
// An unknown command, a bad argument or a missing object prints "error: line N: ..." on the
// error stream and ends the run with 2.
class HeadlessDriver {
public:
    HeadlessDriver(std::ostream& out, std::ostream& err, std::shared_ptr<StandInHost> host,
                   std::shared_ptr<StandInStore> store = nullptr);

    // Runs the whole script; returns the exit status.
    int Run(std::istream& script);
    // Runs one line; false when the run must end (`quit`, an error, the game quitting).
    bool RunLine(const std::string& line, int lineNumber);
    int status() const { return status_; }
    // Where the frames are shown and the pointer goes from now on.
    void SetScreen(std::shared_ptr<DriverScreen> screen);
    // Where `mic` finds a relative file.
    void SetScriptFolder(std::filesystem::path folder) { scriptFolder_ = std::move(folder); }

    static std::vector<std::string> Tokenize(const std::string& line, std::string& error);
    // One usage line per command, each indented by two spaces.
    static std::string Usage();
    // The longest run of frames one line may ask for: about 4 h 38 min of game time.
    static constexpr long long kMaxFrames = 1'000'000;
    static constexpr long long kMaxWaitSeconds = kMaxFrames / 60;

private:
    using Args = std::vector<std::string>;  // the command's name, then its arguments
    struct Command {
        const char* name;
        const char* usage;
        bool (HeadlessDriver::*run)(const Args& t, int line);
    };
    static const std::vector<Command>& Commands();

    bool RunFrames(const Args& t, int line);
    bool RunWait(const Args& t, int line);
    bool RunClock(const Args& t, int line);
    bool RunSeed(const Args& t, int line);
    bool RunSet(const Args& t, int line);
    bool RunLoad(const Args& t, int line);
    bool RunSend(const Args& t, int line);
    bool RunHost(const Args& t, int line);
    bool RunHostFail(const Args& t, int line);
    bool RunPress(const Args& t, int line);
    bool RunDrag(const Args& t, int line);
    bool RunTouch(const Args& t, int line);
    bool RunTap(const Args& t, int line);
    bool RunBack(const Args& t, int line);
    bool RunFocusOrPause(const Args& t, int line);
    bool RunQuit(const Args& t, int line);
    bool RunScreenshot(const Args& t, int line);
    bool RunMic(const Args& t, int line);

    bool Fail(int line, const std::string& message);
    bool Frames(int n);
    bool Print(const Args& t, int line);
    bool Press(const std::string& objectName, int line);
    bool Drag(const std::string& from, const std::string& to, int line);
    static std::optional<Vector2> ScreenPointOf(GameObject& object);
    static constexpr int kDragSteps = 10;
    void EndRun();

    std::ostream& out_;
    std::ostream& err_;
    std::shared_ptr<StandInHost> host_;
    std::shared_ptr<StandInStore> store_;
    std::shared_ptr<DriverScreen> screen_;
    std::filesystem::path scriptFolder_;
    int status_ = 0;
    bool ended_ = false;
    std::size_t urlsPrinted_ = 0;  // of Application::openedUrls()
};

} // namespace engine
