#pragma once
#include <memory>

namespace engine {
class AudioMixer;
class GameObject;
}
class GameOverState;
class GameState1;
class LoadoutState;
class MissionUI;
class MusicPlayer;
class TrackManager;

// The screens of the runner's scene, built into the states that drive them.
namespace RunnerSceneParts {

// The loadout canvas with its previews, leaderboard, settings and first-run notice.
void BuildLoadout(LoadoutState& state, MissionUI& missions, const std::shared_ptr<engine::AudioMixer>& mixer);
// The run's canvas: the counters, hearts, power-up icons, countdown, pause menu and the
// game-over popup.
void BuildRun(GameState1& state, engine::GameObject* runner);
// The game-over canvas with its two leaderboards.
void BuildGameOver(GameOverState& state, MissionUI& missions);
// The mission list shared by the loadout and the game over.
MissionUI& BuildMissions();

} // namespace RunnerSceneParts
