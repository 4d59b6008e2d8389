/*
 * Plays a text script against the running engine, one command to a line. Run reads the lines,
 * RunLine splits each into words and looks the first up in the Commands table, and the handler
 * found there checks its arguments and then acts on an engine service or on the screen. Engine
 * frames are stepped in one place, Frames, so a command that does not go through it leaves the
 * frame count alone. A handler returns false to stop the script, and ended_ is set by then,
 * whether through Fail, a quit or a quit the game asked for.
 */
#include "engine/app/HeadlessDriver.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/app/HeadlessScreen.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/StandInHost.h"
#include "engine/platform/StandInStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/TextSource.h"
#include "engine/ui/UiPress.h"
#include "engine/util/Random.h"

namespace engine {
namespace {
// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" fails the end test. It skips no spaces and takes no leading plus, and a value too big for
// long long comes back as an error code.
bool ToInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
// Comparing `end` with the end of the text refuses trailing characters such as "1.5s". The finite
// test refuses "nan" and "inf", which strtod reads, and "1e999", which it turns into infinity.
bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}
std::string Quote(const std::string& s) { return "\"" + s + "\""; }
} // namespace

HeadlessDriver::HeadlessDriver(std::ostream& out, std::ostream& err, std::shared_ptr<StandInHost> host,
                               std::shared_ptr<StandInStore> store)
    : out_(out), err_(err), host_(std::move(host)), store_(std::move(store)), screen_(std::make_shared<HeadlessScreen>()) {}

// A null screen goes back to the headless one, which keeps screen_ non-null; the handlers and
// Frames use it without a check.
void HeadlessDriver::SetScreen(std::shared_ptr<DriverScreen> screen) {
    screen_ = screen ? std::move(screen) : std::make_shared<HeadlessScreen>();
}

// Splits a line at blanks, keeping quoted text together: press "Play \"A\"" gives two words, press
// and Play "A". A quote opens a quoted word only at the word's start; further in it is an ordinary
// character. An unclosed quote returns no words and sets `error`, which the caller must test
// first, since a blank line returns no words too.
std::vector<std::string> HeadlessDriver::Tokenize(const std::string& line, std::string& error) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        // The carriage return counts as a blank because getline strips just the newline, so a
        // script with Windows line ends reads the same.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string tok;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    tok += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    tok += line[i++];
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return {};
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
        }
        // Pushed even when empty, so that "" can pass an empty argument, as in set pref string KEY
        // "".
        tokens.push_back(tok);
    }
    return tokens;
}

// Returns false in every case, so that a handler can report and stop with one return statement.
// Setting ended_ also makes Run skip EndRun, so a failed script does not reach the save of the
// prefs there.
bool HeadlessDriver::Fail(int line, const std::string& message) {
    err_ << "error: line " << line << ": " << message << "\n";
    status_ = 2;
    ended_ = true;
    return false;
}

// The end of a script that ran out of lines without a quit: the prefs are saved, but the engine's
// Quit is not called.
void HeadlessDriver::EndRun() {
    ended_ = true;
    PlayerPrefs::Save();
}

// Steps up to `n` frames; zero steps none and succeeds. False means that the game quit on the way,
// so a command made of several steps must stop there and pass the false on.
bool HeadlessDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        screen_->BeforeFrame();
        Engine::Get().Step();
        screen_->AfterFrame();
        // Tested after each frame, once it has been shown: a quit asked for in frame 3 of 10
        // leaves the other 7 unrun.
        if (Application::quitRequested()) {
            // The game asked to quit: run the quit handlers as the phone would.
            Engine::Get().Quit();
            ended_ = true;
            return false;
        }
    }
    return true;
}

// Returns the status, which is 2 after a failed line. Blank lines and comments are counted too, so
// the number in an error matches the line in the script. Once ended_ is set, a further call reads
// nothing and returns the same status.
int HeadlessDriver::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (!ended_ && std::getline(script, line)) {
        ++number;
        if (!RunLine(line, number)) break;
    }
    if (!ended_) EndRun();
    return status_;
}

// The script's commands: name, the usage line (printed by Usage and in the program's
// usage), and the handler. A handler checks its own arguments and names the fault.
const std::vector<HeadlessDriver::Command>& HeadlessDriver::Commands() {
    // Usage lists the commands in this order; lookup is by exact name, so the order has no effect
    // there. focus and pause share a handler, which tells them apart by the command word.
    static const std::vector<Command> commands = {
        {"frames", "frames N", &HeadlessDriver::RunFrames},
        {"wait", "wait S", &HeadlessDriver::RunWait},
        {"clock", "clock +S | clock =EPOCH", &HeadlessDriver::RunClock},
        {"seed", "seed N", &HeadlessDriver::RunSeed},
        {"set", "set pref int|float|string KEY VALUE", &HeadlessDriver::RunSet},
        {"load", "load SCENE (a build index or a name)", &HeadlessDriver::RunLoad},
        {"send", "send OBJECT METHOD [ARG]", &HeadlessDriver::RunSend},
        {"host", "host OBJECT METHOD [ARG]", &HeadlessDriver::RunHost},
        {"hostfail", "hostfail METHOD on|off", &HeadlessDriver::RunHostFail},
        {"press", "press OBJECT", &HeadlessDriver::RunPress},
        {"drag", "drag OBJECT TO_OBJECT", &HeadlessDriver::RunDrag},
        {"touch", "touch down|move|up X Y|OBJECT", &HeadlessDriver::RunTouch},
        {"tap", "tap X Y", &HeadlessDriver::RunTap},
        {"back", "back", &HeadlessDriver::RunBack},
        {"focus", "focus on|off", &HeadlessDriver::RunFocusOrPause},
        {"pause", "pause on|off", &HeadlessDriver::RunFocusOrPause},
        {"quit", "quit", &HeadlessDriver::RunQuit},
        {"print", "print scene|pref KEY|object NAME|state OBJECT|host|log", &HeadlessDriver::Print},
        {"screenshot", "screenshot FILE.png", &HeadlessDriver::RunScreenshot},
        {"mic", "mic FILE.wav|off|on", &HeadlessDriver::RunMic},
    };
    return commands;
}

std::string HeadlessDriver::Usage() {
    std::string usage;
    for (const Command& c : Commands()) usage += std::string("  ") + c.usage + "\n";
    return usage;
}

bool HeadlessDriver::RunLine(const std::string& raw, int n) {
    std::string error;
    std::vector<std::string> t = Tokenize(raw, error);
    if (!error.empty()) return Fail(n, error);
    // The test for no words has to come first, as t[0] does not exist on a blank line.
    if (t.empty() || t[0][0] == '#') return true;
    for (const Command& c : Commands())
        if (t[0] == c.name) return (this->*c.run)(t, n);
    return Fail(n, "unknown command " + t[0]);
}

namespace {
// Between `min` and `max` arguments after the command's name.
bool Takes(const std::vector<std::string>& t, std::size_t min, std::size_t max) {
    return t.size() - 1 >= min && t.size() - 1 <= max;
}
} // namespace

bool HeadlessDriver::RunFrames(const std::vector<std::string>& t, int n) {
    long long frames = 0;
    // The argument count is tested before t[1] is read, and the range before the value is narrowed
    // to int; the other numeric handlers keep this order too.
    if (!Takes(t, 1, 1) || !ToInt(t[1], frames) || frames < 0 || frames > kMaxFrames)
        return Fail(n, "frames takes a whole number from 0 to " + std::to_string(kMaxFrames));
    return Frames(static_cast<int>(frames));
}

bool HeadlessDriver::RunWait(const std::vector<std::string>& t, int n) {
    double s = 0;
    if (!Takes(t, 1, 1) || !ToDouble(t[1], s) || s < 0 || s > static_cast<double>(kMaxWaitSeconds))
        return Fail(n, "wait takes seconds from 0 to " + std::to_string(kMaxWaitSeconds));
    // Seconds become sixtieths, rounded up so that the wait is not cut short: 0.5 gives 30 frames,
    // and 0.01 gives 0.6 and so 1 frame. The small amount taken off keeps a product that rounding
    // left a hair above a whole number from costing an extra frame.
    return Frames(static_cast<int>(std::ceil(s * 60.0 - 1e-9)));
}

bool HeadlessDriver::RunClock(const std::vector<std::string>& t, int n) {
    // At least two characters, so that the sign is followed by something to read. After + a
    // fraction is allowed, as in +1.5; after = the number must be whole.
    if (!Takes(t, 1, 1) || t[1].size() < 2) return Fail(n, "clock takes +SECONDS or =EPOCH");
    if (t[1][0] == '+') {
        double s = 0;
        if (!ToDouble(t[1].substr(1), s)) return Fail(n, "clock +SECONDS: bad number " + t[1]);
        DeviceClock::Advance(s);
        return true;
    }
    long long epoch = 0;
    if (t[1][0] != '=' || !ToInt(t[1].substr(1), epoch)) return Fail(n, "clock takes +SECONDS or =EPOCH");
    DeviceClock::Set(epoch);
    return true;
}

bool HeadlessDriver::RunSeed(const std::vector<std::string>& t, int n) {
    long long seed = 0;
    // Checked before the cast, which would wrap: 4294967296 would become seed 0.
    if (!Takes(t, 1, 1) || !ToInt(t[1], seed) || seed < 0 || seed > UINT32_MAX) return Fail(n, "seed takes a whole number from 0 to 4294967295");
    Random::InitState(static_cast<std::uint32_t>(seed));
    return true;
}

bool HeadlessDriver::RunSet(const std::vector<std::string>& t, int n) {
    if (t.size() != 5 || t[1] != "pref") return Fail(n, "set pref int|float|string KEY VALUE");
    const std::string& type = t[2];
    if (type == "int") {
        long long v = 0;
        if (!ToInt(t[4], v) || v < INT32_MIN || v > INT32_MAX) return Fail(n, "not an int: " + t[4]);
        PlayerPrefs::SetInt(t[3], static_cast<int>(v));
    } else if (type == "float") {
        double v = 0;
        if (!ToDouble(t[4], v) || std::fabs(v) > std::numeric_limits<float>::max())
            return Fail(n, "not a finite float: " + t[4]);
        PlayerPrefs::SetFloat(t[3], static_cast<float>(v));
    } else if (type == "string") {
        PlayerPrefs::SetString(t[3], t[4]);
    } else {
        return Fail(n, "set pref takes int, float or string, not " + type);
    }
    return true;
}

bool HeadlessDriver::RunLoad(const std::vector<std::string>& t, int n) {
    long long index = 0;
    if (!Takes(t, 1, 1)) return Fail(n, "load SCENE");
    // Text that reads as a whole number is taken as a build index, so a scene whose name is all
    // digits can't be loaded by that name. Either way the scene is looked up first, which makes an
    // unknown one fail this line of the script.
    if (ToInt(t[1], index)) {
        if (index < 0 || index > INT32_MAX || !SceneManager::IsRegistered(static_cast<int>(index)))
            return Fail(n, "no scene with build index " + t[1]);
        SceneManager::LoadScene(static_cast<int>(index));
    } else {
        if (SceneManager::IndexOf(t[1]) < 0) return Fail(n, "no scene named " + t[1]);
        SceneManager::LoadScene(t[1]);
    }
    return Frames(1);
}

bool HeadlessDriver::RunSend(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 2, 3)) return Fail(n, "send OBJECT METHOD [ARG]");
    GameObject* o = GameObject::Find(t[1]);
    if (!o) o = GameObject::FindAny(t[1]);
    if (!o) return Fail(n, "no object " + t[1]);
    // The argument goes over as text even when it looks like a number; without one the method gets
    // an empty MethodArg.
    o->SendMessage(t[2], t.size() > 3 ? MethodArg(t[3]) : MethodArg());
    return true;
}

bool HeadlessDriver::RunHost(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 2, 3)) return Fail(n, "host OBJECT METHOD [ARG]");
    // No frame is stepped here. Pending answers are delivered by a frame-start hook, so the script
    // needs a command that steps a frame before it can expect the game's reaction. The object's
    // name is not checked on this side.
    HostAnswers::Post(t[1], t[2], t.size() > 3 ? t[3] : std::string());
    return true;
}

bool HeadlessDriver::RunHostFail(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 2, 2) || (t[2] != "on" && t[2] != "off")) return Fail(n, "hostfail METHOD on|off");
    if (!host_) return Fail(n, "hostfail needs the stand-in host");
    host_->FailCalls(t[1], t[2] == "on");
    return true;
}

bool HeadlessDriver::RunPress(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 1, 1)) return Fail(n, "press OBJECT");
    return Press(t[1], n);
}

bool HeadlessDriver::RunDrag(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 2, 2)) return Fail(n, "drag OBJECT TO_OBJECT");
    return Drag(t[1], t[2], n);
}

bool HeadlessDriver::RunTouch(const std::vector<std::string>& t, int n) {
    static const char* usage = "touch down|move|up X Y|OBJECT";
    if (!Takes(t, 2, 3)) return Fail(n, usage);
    Vector2 p;
    // Four words mean coordinates and three mean an object, whose point is looked up now. An
    // object must be shown to be touched, so there is no second search among the hidden ones as in
    // send and press.
    if (t.size() == 4) {
        double x = 0, y = 0;
        if (!ToDouble(t[2], x) || !ToDouble(t[3], y)) return Fail(n, usage);
        p = {static_cast<float>(x), static_cast<float>(y)};
    } else {
        GameObject* o = GameObject::Find(t[2]);
        if (!o) return Fail(n, "no shown object " + t[2]);
        const auto at = ScreenPointOf(*o);
        if (!at) return Fail(n, "object " + t[2] + " has no place on the screen");
        p = *at;
    }
    if (t[1] == "down")
        screen_->PointerDown(p);
    else if (t[1] == "move")
        screen_->PointerMove(p);
    else if (t[1] == "up")
        screen_->PointerUp(p);
    else
        return Fail(n, usage);
    // The screen hands the pointer over with the next frame, so one is stepped for each touch. A
    // down and a later up therefore fall in different frames, and frames or moves can be put
    // between them.
    return Frames(1);
}

bool HeadlessDriver::RunTap(const std::vector<std::string>& t, int n) {
    double x = 0, y = 0;
    if (!Takes(t, 2, 2) || !ToDouble(t[1], x) || !ToDouble(t[2], y)) return Fail(n, "tap X Y");
    const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    screen_->PointerDown(p);
    // Down and up are a frame apart, so the game sees the pointer held for one frame. If it quits
    // in that frame, the release is not sent.
    if (!Frames(1)) return false;
    screen_->PointerUp(p);
    return Frames(1);
}

bool HeadlessDriver::RunBack(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 0, 0)) return Fail(n, "back takes nothing");
    Input::PushKeyDown(KeyCode::Escape);
    const bool go = Frames(1);
    // The key is released whatever Frames returned, so it isn't left held down. No frame follows,
    // so the release waits for the next command that steps one.
    Input::PushKeyUp(KeyCode::Escape);
    return go;
}

bool HeadlessDriver::RunFocusOrPause(const std::vector<std::string>& t, int n) {
    const std::string& cmd = t[0];
    if (!Takes(t, 1, 1) || (t[1] != "on" && t[1] != "off")) return Fail(n, cmd + " on|off");
    // The engine is told at once and no frame is stepped; "pause on" sends true, and "focus off"
    // sends false.
    if (cmd == "focus")
        Engine::Get().SendApplicationFocus(t[1] == "on");
    else
        Engine::Get().SendApplicationPause(t[1] == "on");
    return true;
}

bool HeadlessDriver::RunQuit(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 0, 0)) return Fail(n, "quit takes nothing");
    Engine::Get().Quit();
    // Ending here keeps Run from calling EndRun after the engine has quit. The status is left as
    // it was, since a quit is not a failure.
    ended_ = true;
    return false;
}

bool HeadlessDriver::RunScreenshot(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 1, 1)) return Fail(n, "screenshot FILE.png");
    std::string error;
    if (!screen_->Screenshot(t[1], error)) return Fail(n, "screenshot " + t[1] + ": " + error);
    return true;
}

bool HeadlessDriver::RunMic(const std::vector<std::string>& t, int n) {
    if (!Takes(t, 1, 1)) return Fail(n, "mic FILE.wav|off|on");
    // The words off and on are taken before file names: off leaves no capture device, and on puts
    // the default one back.
    if (t[1] == "off") {
        Microphone::SetDevices({});
        return true;
    }
    if (t[1] == "on") {
        Microphone::SetDevices({Microphone::kDefaultDevice});
        return true;
    }
    // Tested before the file is opened, so a script that feeds sound after "mic off" is told about
    // the device and not about its file.
    if (Microphone::devices().empty()) return Fail(n, "no capture device to feed (mic off)");
    std::filesystem::path path(t[1]);
    // A relative path starts at the script's folder, so a script finds its sounds whatever the
    // working directory is.
    if (path.is_relative()) path = scriptFolder_ / path;
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(n, "cannot read " + path.string());
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    const auto clip = WavReader::Parse(path.filename().string(), bytes, error);
    if (!clip) return Fail(n, "bad sound file " + path.string() + ": " + error);
    // Just the first channel is fed: a stereo clip gives one value per sample position, and its
    // second channel is dropped.
    std::vector<float> first(static_cast<std::size_t>(clip->samples()));
    for (int i = 0; i < clip->samples(); ++i) first[static_cast<std::size_t>(i)] = clip->Sample(i, 0);
    Microphone::Feed(first);
    return true;
}

// Tries three ways in turn and stops at the first that fits: the UI press, the collider press,
// then the object's own handlers. The screen's pointer is not used and no frame is stepped, unlike
// tap and touch.
bool HeadlessDriver::Press(const std::string& name, int line) {
    // A shown object of that name before a hidden one (a hidden template's copy).
    GameObject* o = GameObject::Find(name);
    if (!o) o = GameObject::FindAny(name);
    if (!o) return Fail(line, "no object " + name);
    if (!o->activeInHierarchy()) return Fail(line, "object " + name + " is not shown");
    if (UiPress(*o)) return true;
    if (o->GetComponent<Collider>() || o->GetComponent<Collider2D>()) {
        ColliderPointer::Press(*o);
        return true;
    }
    // Neither a button nor a collider: the object's own pointer handlers get the press.
    PointerEvent e;
    e.pressed = o;
    for (Behaviour* b : o->GetComponents<Behaviour>()) {
        // Disabled components get none of the three calls. The press succeeds even when no
        // component is left to take it, so the script goes on.
        if (!b->isActiveAndEnabled()) continue;
        Guard(*b, "OnPointerDown", [&] { b->OnPointerDown(e); });
        Guard(*b, "OnPointerUp", [&] { b->OnPointerUp(e); });
        Guard(*b, "OnPointerClick", [&] { b->OnPointerClick(e); });
    }
    return true;
}

// A UI object gives its centre and is tried first; an object with a 3D or 2D collider comes next.
// Anything else has no point, which touch and drag report as a failed line.
std::optional<Vector2> HeadlessDriver::ScreenPointOf(GameObject& o) {
    if (auto p = UiScreenCenter(o)) return p;
    if (o.GetComponent<Collider>() || o.GetComponent<Collider2D>()) return ColliderPointer::ScreenPointOf(o);
    return std::nullopt;
}

// Pointer down on one object, moved over several frames, released over the other.
bool HeadlessDriver::Drag(const std::string& fromName, const std::string& toName, int line) {
    GameObject* from = GameObject::Find(fromName);
    // The target may show only once the drag has started (a trigger switched on by the press).
    GameObject* to = GameObject::Find(toName);
    if (!to) to = GameObject::FindAny(toName);
    if (!from) return Fail(line, "no shown object " + fromName);
    if (!to) return Fail(line, "no object " + toName);
    // Both points are fixed before the press, so a target that moves during the drag is not
    // followed. Finding them first also means that a missing place fails the line with no pointer
    // left down.
    const auto a = ScreenPointOf(*from);
    const auto b = ScreenPointOf(*to);
    if (!a) return Fail(line, "object " + fromName + " has no place on the screen");
    if (!b) return Fail(line, "object " + toName + " has no place on the screen");
    screen_->PointerDown(*a);
    if (!Frames(1)) return false;
    for (int i = 1; i <= kDragSteps; ++i) {
        // Counting from 1 makes the last fraction exactly 1: four steps would give 0.25, 0.5, 0.75
        // and 1. The pointer thus spends a frame over the target before it is released there.
        const float f = static_cast<float>(i) / kDragSteps;
        screen_->PointerMove(*a + (*b - *a) * f);
        if (!Frames(1)) return false;
    }
    screen_->PointerUp(*b);
    return Frames(1);
}

bool HeadlessDriver::Print(const std::vector<std::string>& t, int n) {
    if (t.size() < 2) return Fail(n, "print what?");
    const std::string& what = t[1];
    // Each form tests its word count along with its name, so a known word with too few or too many
    // arguments falls through to the usage error at the end.
    if (what == "scene" && t.size() == 2) {
        const SceneInfo s = SceneManager::GetActiveScene();
        out_ << "scene " << s.buildIndex << " " << s.name << "\n";
        return true;
    }
    if (what == "pref" && t.size() == 3) {
        const std::string& key = t[2];
        // The stored type picks the getter, and a key that isn't stored prints as absent instead
        // of as some default value.
        auto type = PlayerPrefs::store().TypeOf(key);
        if (!type) {
            out_ << "pref " << key << " absent\n";
        } else if (*type == PrefsStore::Type::Int) {
            out_ << "pref " << key << " = " << PlayerPrefs::GetInt(key) << "\n";
        } else if (*type == PrefsStore::Type::Float) {
            out_ << "pref " << key << " = " << FloatToText(PlayerPrefs::GetFloat(key)) << "\n";
        } else {
            out_ << "pref " << key << " = " << PlayerPrefs::GetString(key) << "\n";
        }
        return true;
    }
    if (what == "object" && t.size() == 3) {
        GameObject* o = GameObject::Find(t[2]);
        if (!o) o = GameObject::FindAny(t[2]);
        if (!o) return Fail(n, "no object " + t[2]);
        out_ << "object " << t[2] << " shown=" << (o->activeInHierarchy() ? 1 : 0);
        for (const auto& c : o->components())
            if (auto* text = dynamic_cast<const TextSource*>(c.get())) {
                out_ << " text=" << Quote(text->DisplayText());
                // Stops at the first component that shows text, so an object prints at most one
                // text.
                break;
            }
        out_ << "\n";
        return true;
    }
    if (what == "state" && t.size() == 3) {
        GameObject* o = GameObject::FindAny(t[2]);
        if (!o) return Fail(n, "no object " + t[2]);
        Animator* a = o->GetComponent<Animator>();
        if (!a) return Fail(n, "object " + t[2] + " has no animator");
        out_ << "state " << t[2] << " " << a->GetCurrentStateName() << "\n";
        return true;
    }
    if (what == "host" && t.size() == 2) {
        if (host_)
            for (const auto& call : host_->TakeCalls()) {
                out_ << "host " << call.method;
                for (const auto& a : call.args) out_ << " " << Quote(a);
                out_ << "\n";
            }
        if (store_)
            for (const auto& call : store_->TakeCalls()) out_ << "store " << call.method << " " << Quote(call.arg) << "\n";
        const std::vector<std::string>& urls = Application::openedUrls();
        // urlsPrinted_ carries over between calls, so each URL is printed once: after two were
        // printed and a third is opened, the next call prints the third alone. A count above the
        // list's size can't be a position in it, so printing restarts at the beginning.
        if (urlsPrinted_ > urls.size()) urlsPrinted_ = 0;  // the list was emptied
        for (; urlsPrinted_ < urls.size(); ++urlsPrinted_) out_ << "url " << Quote(urls[urlsPrinted_]) << "\n";
        return true;
    }
    if (what == "log" && t.size() == 2) {
        for (const std::string& l : Log::TakeNew()) out_ << "log " << l << "\n";
        return true;
    }
    return Fail(n, "print scene|pref KEY|object NAME|state OBJECT|host|log");
}

} // namespace engine
