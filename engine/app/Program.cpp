#include "engine/app/Program.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/app/HeadlessDriver.h"
#include "engine/app/ProgramOptions.h"
#include "engine/app/WindowScreen.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/SdlCapture.h"
#include "engine/platform/SdlSpeaker.h"
#include "engine/platform/StandInHost.h"
#include "engine/platform/StandInStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/util/Random.h"

namespace engine {
namespace {
constexpr const char* kStoreStateFile = "standin-store.json";
volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }

// The frame loop on the real clock, 60 frames a second, around a window's frames where
// there is one.
int RunRealTime(DriverScreen* screen) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Log::SetEcho(true);
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(Time::frameLength()));
    while (!g_interrupted && !Application::quitRequested()) {
        if (screen) screen->BeforeFrame();
        if (Application::quitRequested()) break;
        Engine::Get().Step();
        if (screen) screen->AfterFrame();
        next += frame;
        // A frame that ran long is not made up for by a burst of frames.
        const auto now = clock::now();
        if (now > next + frame) next = now;
        std::this_thread::sleep_until(next);
    }
    Engine::Get().Quit();
    return 0;
}

// The window with its loudspeaker and, when no script runs, the desktop's microphone
// behind the game's. Whatever is missing is said on one line and left out.
struct Desktop {
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<SdlSpeaker> speaker;
    std::shared_ptr<WindowScreen> screen;

    bool Open(const std::string& title, bool scripted) {
        std::string error;
        window = DesktopWindow::Open(title, scripted, error);
        if (!window) {
            std::cerr << error << "; the game runs without a window\n";
            return false;
        }
        speaker = SdlSpeaker::Open(error);
        if (!speaker) std::cerr << error << "; the game is silent\n";
        // A script hears the stand-in microphone, as it sees the virtual clock.
        if (!scripted) {
            if (auto capture = SdlCapture::Find(error)) {
                Microphone::SetSource(std::move(capture));
            } else {
                std::cerr << error << "; the game hears nothing\n";
                Microphone::SetDevices({});
            }
        }
        screen = std::make_shared<WindowScreen>(*window, speaker.get());
        ScreenCapture::SetScreen([w = window.get()]() -> const std::vector<Color32>& { return w->screen().Draw().pixels(); });
        return true;
    }
    ~Desktop() {
        if (!window) return;
        ScreenCapture::SetScreen({});
        Microphone::SetSource(nullptr);
    }
};
} // namespace

int RunProgram(int argc, char** argv, const ProgramSetup& game) {
    DataFolders::SetApplicationName(game.name);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ProgramOptions::Parse(args, error);
    if (!options) {
        std::cerr << "error: " << error << "\n"
                  << "usage: " << (argc > 0 ? argv[0] : game.name.c_str())
                  << " [--headless|--window] [--script FILE|-] [--data DIR] [--readonly DIR] [--device[=manual]]"
                     " [--clock EPOCH] [--seed N] [--host-fail METHOD]...\n"
                  << "script commands:\n"
                  << HeadlessDriver::Usage();
        return 2;
    }
    std::ifstream scriptFile;
    if (!options->script.empty() && options->script != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(options->script, ec)) {
            std::cerr << "error: the script " << options->script << " is a folder\n";
            return 2;
        }
        scriptFile.open(options->script);
        if (!scriptFile) {
            std::cerr << "error: cannot read script " << options->script << "\n";
            return 2;
        }
    }

    if (!options->readOnlyDir.empty()) DataFolders::SetReadOnly(options->readOnlyDir);
    if (!options->dataDir.empty()) DataFolders::SetWritable(options->dataDir);
    PlayerPrefs::Open((DataFolders::Writable() / "prefs.db").string());

    // Scripted runs keep their own device clock so that scripts see the same times.
    if (options->clock)
        DeviceClock::Set(*options->clock);
    else if (options->scripted())
        DeviceClock::Set(DeviceClock::NowSeconds());

    auto host = std::make_shared<StandInHost>(
        options->manualHost ? StandInHost::Mode::Manual : StandInHost::Mode::Automatic, game.hostAnswers);
    for (const std::string& method : options->hostFail) host->FailCalls(method, true);
    HostActivity::SetCurrent(host);
    // The stand-in store keeps its unfinished purchases beside the preferences, as the phone's
    // store keeps them between runs of the app.
    auto store = std::make_shared<StandInStore>(
        options->manualHost ? StandInStore::Mode::Manual : StandInStore::Mode::Automatic, kStoreStateFile);
    StoreService::SetCurrent(store);
    Application::SetIsDevice(options->device);
    if (options->seed) Random::SetStartSeed(*options->seed);

    Desktop desktop;
    if (!options->headless) desktop.Open(game.name, options->scripted());

    game.registerScenes();
    SceneManager::LoadScene(0);
    SceneManager::EndOfFrame();  // scene 0 is there before the first frame

    if (!options->scripted()) return RunRealTime(desktop.screen.get());
    HeadlessDriver driver(std::cout, std::cerr, host, store);
    driver.SetScreen(desktop.screen);
    if (scriptFile.is_open()) driver.SetScriptFolder(std::filesystem::path(options->script).parent_path());
    const int status = driver.Run(scriptFile.is_open() ? static_cast<std::istream&>(scriptFile) : std::cin);
    std::cout.flush();
    return status;
}

} // namespace engine
