#pragma once
#include <functional>

namespace engine {

// The executable's main: reads the command line, opens the data folders and the
// preferences, sets up the host, registers the scenes and starts scene 0. Headless, it
// runs the driver's script; otherwise it runs the frame loop in real time until the game
// quits or the process is interrupted.
int RunProgram(int argc, char** argv, const std::function<void()>& registerScenes);

} // namespace engine
