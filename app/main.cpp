/*
 * Starts the engine with the game's name, scene registration and host answers.
 */
#include "app/GameScenes.h"
#include "engine/app/Program.h"
#include "host/HostProtocol.h"

int main(int argc, char** argv) {
    return engine::RunProgram(argc, argv, {"pethouse", RegisterGameScenes, HostProtocol::StandInAnswers()});
}
