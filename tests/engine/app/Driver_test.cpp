/*
 * Runs the headless driver and the program's command line the way a user's script would. Most
 * tests build a HeadlessDriver over two string streams, pass a script to Run, and check its status
 * (0 when the script ran, 2 when a line failed), the exact text written, and the effect on the
 * engine. Scenes, preferences, clock, random numbers and microphone belong to the process and not
 * to a driver, so tests can set them up directly and read them after Run. A failing line ends the
 * script, and its error gives the line's number, counted from 1.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"

#include <sstream>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/HeadlessDriver.h"
#include "engine/audio/Microphone.h"
#include "engine/app/Program.h"
#include "engine/app/ProgramOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostError.h"
#include "engine/platform/StandInHost.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/TempFolder.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

TEST(DriverTokens, QuotesKeepSpacesAndEscapes) {
    std::string error;
    // Two spaces in a row part the tokens without an empty one between them, and a quoted part
    // keeps its spaces and escaped quotes as one token.
    EXPECT_EQ(HeadlessDriver::Tokenize("send  Pet \"Say \\\"hi\\\" now\" 3", error),
              (std::vector<std::string>{"send", "Pet", "Say \"hi\" now", "3"}));
    EXPECT_TRUE(error.empty());
    HeadlessDriver::Tokenize("send \"open", error);
    EXPECT_EQ(error, "unclosed quote");
}

TEST(ProgramOptionsParse, AcceptsTheDriversFlagsAndRejectsTheRest) {
    std::string error;
    auto o = ProgramOptions::Parse({"--headless", "--script", "-", "--device=manual", "--clock", "1700000000", "--seed", "7"}, error);
    ASSERT_TRUE(o);
    // The single flag --device=manual sets both device and manualHost. A value may follow an
    // equals sign, as here, or come as the next argument, as for --clock.
    EXPECT_TRUE(o->headless && o->device && o->manualHost);
    EXPECT_EQ(*o->clock, 1700000000);
    EXPECT_EQ(*o->seed, 7u);
    o = ProgramOptions::Parse({"--window", "--script", "s.script"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->window && o->scripted() && !o->headless);
    struct Bad {
        std::vector<std::string> args;
        const char* error;
    };
    // Each of these gives no options and one exact message. The last two rows use flags that are
    // known but wrong in that combination: a script with no mode to run it, and two modes at once.
    for (const Bad& b : {Bad{{"--clock"}, "--clock needs a value"}, Bad{{"--clock", "soon"}, "--clock takes whole seconds since 1970: soon"},
                         Bad{{"--fly"}, "unknown argument: --fly"}, Bad{{"--script", "x"}, "--script goes with --headless or --window"},
                         Bad{{"--headless", "--window"}, "--headless and --window do not go together"}}) {
        EXPECT_FALSE(ProgramOptions::Parse(b.args, error));
        EXPECT_EQ(error, b.error);
    }
}

struct Quitter : Behaviour {
    void OnApplicationQuit() override {
        testkit::EventLog::Add("quit");
        // Saved during quit on purpose: the value lasts only if the flush comes after the quit
        // handlers.
        PlayerPrefs::SetInt("saved", 1);
    }
    void OnDestroy() override { testkit::EventLog::Add("destroy"); }
};

using Driver = testkit::EngineTest;

TEST_F(Driver, QuitRunsTheQuitHandlersThenUnloadsAndFlushes) {
    GameObject::Create("Q")->AddComponent<Quitter>();
    std::ostringstream out, err;
    HeadlessDriver d(out, err, std::make_shared<StandInHost>());
    // Nothing after quit is run, so the print leaves the output empty and the status is still 0.
    std::istringstream script("frames 1\nquit\nprint scene\n");
    EXPECT_EQ(d.Run(script), 0);
    EXPECT_EQ(testkit::EventLog::events(), (std::vector<std::string>{"quit", "destroy"}));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_GE(PlayerPrefs::flushCount(), 1);
    EXPECT_EQ(out.str(), "");
}

TEST_F(Driver, LoadOpensASceneByIndexOrName) {
    SceneManager::Register(0, "Boot", [] {});
    SceneManager::Register(16, "Lines", [] {});
    std::ostringstream out, err;
    HeadlessDriver d(out, err, nullptr);
    // A scene is found by its build index or by its name. What the earlier lines printed stays in
    // the output when the last one fails.
    std::istringstream script("load 16\nprint scene\nload Boot\nprint scene\nload 17\n");
    EXPECT_EQ(d.Run(script), 2);
    EXPECT_EQ(out.str(), "scene 16 Lines\nscene 0 Boot\n");
    EXPECT_EQ(err.str(), "error: line 5: no scene with build index 17\n");
}

TEST_F(Driver, BadLinesEndTheRunWithStatusTwo) {
    GameObject::Create("Pet");
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {Case{"frames many", "frames takes a whole number from 0 to 1000000"}, Case{"send Ghost Boo", "no object Ghost"},
                          Case{"set pref int coins lots", "not an int: lots"}, Case{"print nothing", "print scene|pref KEY|object NAME|state OBJECT|host|log"},
                          Case{"focus maybe", "focus on|off"}}) {
        std::ostringstream out, err;
        HeadlessDriver d(out, err, nullptr);
        std::istringstream script(std::string("# a comment\n\n") + c.line + "\nframes 1\n");
        EXPECT_EQ(d.Run(script), 2) << c.line;
        EXPECT_EQ(err.str(), std::string("error: line 3: ") + c.error + "\n");
    }
}

// Counts and times a run cannot hold, or that would run for hours, end it with status 2;
// so do floats that are not finite as a float, and a host switch that is neither on nor off.
TEST_F(Driver, LimitsOfCountsTimesAndValues) {
    struct Case {
        const char* line;
        const char* error;
    };
    // 999999999 fits an int and is only over the limit, while 2147483648 is one more than a 32-bit
    // int holds and must be refused, not wrapped to a negative count. At 60 frames a second, 16666
    // s are 999960 frames, just within the limit for frames. 1e39 is finite as a double but above
    // the largest float, about 3.4e38.
    for (const Case& c : {Case{"frames 999999999", "frames takes a whole number from 0 to 1000000"},
                          Case{"frames 2147483648", "frames takes a whole number from 0 to 1000000"},
                          Case{"frames -1", "frames takes a whole number from 0 to 1000000"},
                          Case{"wait 1e12", "wait takes seconds from 0 to 16666"},
                          Case{"wait inf", "wait takes seconds from 0 to 16666"},
                          Case{"set pref float volume 1e39", "not a finite float: 1e39"},
                          Case{"set pref float volume nan", "not a finite float: nan"},
                          Case{"set pref float volume -inf", "not a finite float: -inf"},
                          Case{"hostfail HideBanner maybe", "hostfail METHOD on|off"}}) {
        std::ostringstream out, err;
        HeadlessDriver d(out, err, std::make_shared<StandInHost>());
        std::istringstream script(c.line);
        EXPECT_EQ(d.Run(script), 2) << c.line;
        EXPECT_EQ(err.str(), std::string("error: line 1: ") + c.error + "\n");
    }
    // A refused value must leave no trace, not even a key with a default.
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

// A 16-bit mono WAV of the given samples at 8000 Hz.
std::vector<char> Wav16(const std::vector<std::int16_t>& samples) {
    std::vector<char> b;
    // Writes the lowest byte first, the order WAV files use, whatever the byte order of the
    // machine.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // Chunk names are exactly four characters, so the string's closing zero is left out.
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    // Two bytes a sample. For three samples this is 6, the size written in front of the samples,
    // and the size at the head of the file is 36 + 6 = 42: everything after its first 8 bytes.
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF"), put(36 + data, 4), tag("WAVE"), tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(8000, 4),
        put(16000, 4), put(2, 2), put(16, 2), tag("data"), put(data, 4);
    // The cast keeps the bit pattern of a negative sample: -32768 becomes 0x8000 and is written as
    // 00 80.
    for (std::int16_t v : samples) put(static_cast<std::uint16_t>(v), 2);
    return b;
}

// `mic` feeds a file's samples to the default device from the script's folder, whatever the
// file's rate; `mic off` leaves no device and `mic on` brings the default one back.
TEST_F(Driver, MicFeedsAFileToTheDefaultDeviceAndSwitchesTheDevices) {
    const auto folder = std::filesystem::temp_directory_path() / "pethouse-driver-mic";
    std::filesystem::create_directories(folder);
    {
        const std::vector<char> wav = Wav16({16384, -32768, 0});
        // The streams are temporaries that close at the end of their statements, so both files are
        // complete before a script reads them.
        std::ofstream(folder / "voice.wav", std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
        std::ofstream(folder / "noise.wav", std::ios::binary) << "not a sound";
    }
    std::ostringstream out, err;
    HeadlessDriver d(out, err, nullptr);
    d.SetScriptFolder(folder);
    std::istringstream script("mic voice.wav\n");
    EXPECT_EQ(d.Run(script), 0);
    // Recorded at 100 Hz although the file says 8000. The samples arrive one for one, not
    // resampled, and are scaled by 32768: 16384 becomes 0.5 and -32768 becomes -1.
    auto clip = Microphone::Start("", false, 1, 100);
    Frames(6);  // 0.1 s at 100 Hz: the three fed samples, then silence
    EXPECT_FLOAT_EQ(clip->Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), -1.f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 0), 0.f);

    struct Case {
        const char* line;
        std::string error;
    };
    for (const Case& c : {Case{"mic missing.wav", "cannot read " + (folder / "missing.wav").string()},
                          Case{"mic noise.wav", "bad sound file " + (folder / "noise.wav").string()},
                          Case{"mic off\nmic voice.wav", "no capture device to feed (mic off)"}, Case{"mic", "mic FILE.wav|off|on"}}) {
        std::ostringstream o, e;
        HeadlessDriver bad(o, e, nullptr);
        bad.SetScriptFolder(folder);
        std::istringstream s(c.line);
        EXPECT_EQ(bad.Run(s), 2) << c.line;
        // Looks for the message inside the output because the line number in front of it differs:
        // the row with `mic off` fails on its second line.
        EXPECT_NE(e.str().find(c.error), std::string::npos) << e.str();
    }
    EXPECT_TRUE(Microphone::devices().empty());  // left off by the last case
    std::istringstream on("mic on\n");
    // A new driver brings the device back, since the switch belongs to the microphone and not to
    // the driver that turned it off.
    HeadlessDriver(out, err, nullptr).Run(on);
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{Microphone::kDefaultDevice}));
    std::filesystem::remove_all(folder);
}

// The device clock stops at the limits of 64-bit milliseconds instead of wrapping round.
TEST_F(Driver, TheDeviceClockSaturatesAtItsLimits) {
    // The largest 64-bit count of milliseconds would give 9223372036854775 s. This is one second
    // less and matches 2^63 - 1024 ms, the largest double below 2^63.
    constexpr std::int64_t kLatest = 9223372036854774;     // seconds of the largest time it holds
    constexpr std::int64_t kEarliest = -9223372036854776;  // and of the smallest, rounded down
    struct Case {
        const char* line;
        std::int64_t seconds;
    };
    for (const Case& c : {Case{"clock =9223372036854775807", kLatest}, Case{"clock +1e300", kLatest},
                          Case{"clock =-9223372036854775808", kEarliest}, Case{"clock +-1e300", kEarliest}}) {
        // The clock outlives each driver, so every row starts again from the same ordinary time.
        DeviceClock::Set(1'700'000'000);
        std::ostringstream out, err;
        HeadlessDriver d(out, err, std::make_shared<StandInHost>());
        // Reaches the limit, runs frames there, jumps to both ends, and then repeats the row's own
        // command. The second time it starts from the earliest time, so a relative move has to
        // cross the whole range without wrapping.
        std::istringstream script(std::string(c.line) + "\nframes 2\nclock +1e300\nclock +-1e300\n" + c.line + "\n");
        EXPECT_EQ(d.Run(script), 0) << c.line << ": " << err.str();
        EXPECT_EQ(DeviceClock::NowSeconds(), c.seconds) << c.line;
    }
    // The command line's clock goes the same way.
    std::string error;
    auto o = ProgramOptions::Parse({"--clock", "-9223372036854775808"}, error);
    ASSERT_TRUE(o);
    DeviceClock::Set(*o->clock);
    // Three frames are 50 ms, too little to leave the last second: -9223372036854775.758 still
    // rounds down to the same value.
    Frames(3);
    EXPECT_EQ(DeviceClock::NowSeconds(), kEarliest);
}

TEST_F(Driver, HostFailSwitchesTheStandInHostsFailures) {
    auto host = std::make_shared<StandInHost>();
    std::ostringstream out, err;
    HeadlessDriver d(out, err, host);
    std::istringstream on("hostfail HideBanner on\n");
    EXPECT_EQ(d.Run(on), 0);
    EXPECT_THROW(host->Call("HideBanner", {""}), HostError);
    // The failure is kept by the host, so a second driver on the same host can switch it off.
    HeadlessDriver again(out, err, host);
    std::istringstream off("hostfail HideBanner off\n");
    EXPECT_EQ(again.Run(off), 0);
    EXPECT_NO_THROW(host->Call("HideBanner", {""}));

    std::string error;
    auto o = ProgramOptions::Parse({"--host-fail", "HideBanner", "--host-fail", "Rate"}, error);
    ASSERT_TRUE(o);
    // The flag may be given more than once, and the names are kept in the order given.
    EXPECT_EQ(o->hostFail, (std::vector<std::string>{"HideBanner", "Rate"}));
    EXPECT_FALSE(ProgramOptions::Parse({"--host-fail"}, error));
    EXPECT_EQ(error, "--host-fail needs a value");
}

TEST(ProgramScript, AFolderIsNoScript) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    std::vector<std::string> args = {"pethouse", "--headless", "--script", folder};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay alive and unchanged until
    // RunProgram returns.
    for (std::string& a : args) argv.push_back(a.data());
    // On Linux a folder can be opened like a file and fails only when read, so a check that the
    // open worked is not enough. Taken for an empty script it would end with 0 instead of 2.
    EXPECT_EQ(RunProgram(static_cast<int>(argv.size()), argv.data(), {"game", [] {}, {}}), 2);
}

TEST_F(Driver, AScreenshotWritesTheScreenAsAPngAndABadPathEndsTheRun) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    RectTransform& rt = RectTransform::Of(*panel);
    // Anchors, pivot and position at zero put the panel's corner in the screen's bottom left,
    // where it covers 100 by 100 units.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({100, 100});
    rt.SetAnchoredPosition({0, 0});
    panel->AddComponent<Image>().color = Color::red();
    TempFolder folder;
    const std::string shot = (folder.path() / "shot.png").string();
    std::ostringstream out, err;
    HeadlessDriver d(out, err, nullptr);
    std::istringstream script("frames 1\nscreenshot " + shot + "\nscreenshot " + (folder.path() / "no/such.png").string() + "\n");
    EXPECT_EQ(d.Run(script), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "error: line 3: screenshot " + (folder.path() / "no/such.png").string() + ": cannot write " +
                             (folder.path() / "no/such.png").string() + "\n");

    std::ifstream in(shot, std::ios::binary);
    // The extra parentheses around the first argument are needed: without them C++ reads this line
    // as the declaration of a function.
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D picture;
    ASSERT_TRUE(picture.LoadImage(png));
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 1920);
    EXPECT_EQ(picture.GetPixel(50, 50), Color::red()) << "the panel, at the bottom left";
    // Above the panel's upper edge at 100, so the background shows. It also fixes the direction of
    // y, which counts from the bottom.
    EXPECT_EQ(picture.GetPixel(50, 150), Color::black());
}

// The usage names every command of the script, one a line, as the table of commands holds them.
TEST(ProgramScript, TheUsageListsEveryCommand) {
    std::istringstream usage(HeadlessDriver::Usage());
    std::vector<std::string> commands;
    for (std::string line; std::getline(usage, line);) {
        ASSERT_EQ(line.rfind("  ", 0), 0u) << line;
        // The name runs from column 2 to the next space: in a line starting "  wait " that space
        // is at 6, which gives 4 characters. If no space follows, the length is huge and substr
        // stops at the line's end.
        commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"frames", "wait", "clock", "seed", "set", "load", "send", "host", "hostfail",
                                                  "press", "drag", "touch", "tap", "back", "focus", "pause", "quit",
                                                  "print", "screenshot", "mic"}));
}

} // namespace

struct PressCounter : Behaviour {
    int presses = 0;
    void OnPointerClick(const PointerEvent&) override { ++presses; }
};

TEST_F(Driver, PressTakesTheShownObjectOfANameBeforeAHiddenOne) {
    // A hidden template's child comes first in the hierarchy; its shown copy is pressed.
    GameObject* templ = GameObject::Create("Template");
    auto& hidden = GameObject::Create("Buy", templ)->AddComponent<PressCounter>();
    // Hides the child through its parent; the child itself is not switched off. Press has to judge
    // whether an object is shown in the hierarchy, not by its own switch.
    templ->SetActive(false);
    auto& shown = GameObject::Create("Buy")->AddComponent<PressCounter>();
    std::ostringstream out, err;
    HeadlessDriver d(out, err, nullptr);
    std::istringstream script("frames 1\npress Buy\n");
    EXPECT_EQ(d.Run(script), 0) << err.str();
    EXPECT_EQ(shown.presses, 1);
    EXPECT_EQ(hidden.presses, 0);
}

TEST_F(Driver, SeedStartsTheRandomNumbersAgain) {
    Random::InitState(5);
    const float first = Random::value();
    // Moves the sequence on, so the first number can come back only if the script's seed restarts
    // it.
    Random::value();
    std::ostringstream out, err;
    HeadlessDriver d(out, err, nullptr);
    std::istringstream script("seed 5\n");
    EXPECT_EQ(d.Run(script), 0) << err.str();
    EXPECT_EQ(Random::value(), first);
    HeadlessDriver again(out, err, nullptr);
    // A negative seed is refused and ends the run with status 2.
    std::istringstream bad("seed -1\n");
    EXPECT_EQ(again.Run(bad), 2);
}

TEST_F(Driver, PrintHostEndsWithTheAddressesOpenedSinceTheLastPrint) {
    auto host = std::make_shared<StandInHost>();
    std::ostringstream out, err;
    HeadlessDriver d(out, err, host);
    engine::Application::OpenURL("market://details?id=a");
    host->Call("HideBanner", {""});
    // The address was opened before the host call but is printed after it. The second print adds
    // nothing, so printing also uses up what it has shown.
    std::istringstream script("print host\nprint host\n");
    EXPECT_EQ(d.Run(script), 0);
    EXPECT_EQ(out.str(), "host HideBanner \"\"\nurl \"market://details?id=a\"\n");
}
