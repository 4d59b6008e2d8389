#pragma once

namespace engine {

class Engine;

// Hooks the engine's services (host answers, input, physics, animation, UI) into the
// frame at their points. Called when the engine starts and after each reset.
void InstallEngineSystems(Engine& engine);

} // namespace engine
