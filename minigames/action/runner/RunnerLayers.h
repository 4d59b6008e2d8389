#pragma once

// The object layers of the runner's scene.
namespace RunnerLayers {
inline constexpr int kCollectible = 8;
inline constexpr int kObstacle = 9;
inline constexpr int kPowerup = 10;
inline constexpr const char* kCollectibleName = "Collectible";
inline constexpr const char* kObstacleName = "Obstacle";
inline constexpr const char* kPowerupName = "Powerup";
inline constexpr const char* kUIName = "UI";

// Names the three layers (the runner's scene does so when it is built).
void Register();
} // namespace RunnerLayers
