#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/StandInHost.h"

namespace engine {

// What a game tells the program about itself.
struct ProgramSetup {
    // The application's name; the default writable data folder is named after it.
    std::string name;
    // Registers every scene of the game with its build index, name and builder.
    std::function<void()> registerScenes;
    // How the phone's host answers when adverts are always available: the stand-in host
    // answers so in automatic mode (--device).
    StandInHost::AutomaticAnswers hostAnswers;
};

// The executable's main: reads the command line, opens the data folders and the
// preferences, sets up the host, opens the window (unless --headless; with --window, or
// where there is a display), registers the scenes and starts scene 0. With a script it runs
// the driver's script, in the window when one opened; otherwise it runs the frame loop in
// real time until the game quits, the window is closed or the process is interrupted. A
// window that does not open is said on one line and the game runs without it. A bad
// command line prints the usage, with the script's commands, and ends with 2.
int RunProgram(int argc, char** argv, const ProgramSetup& game);

} // namespace engine
