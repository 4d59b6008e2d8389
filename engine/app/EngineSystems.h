#pragma once

namespace engine {

class Engine;

// Hooks the engine's services (host answers, input, physics, animation, UI) into the
// frame at their points, with their state empty. Called when the engine starts and on
// each reset.
void InstallEngineSystems(Engine& engine);

} // namespace engine
