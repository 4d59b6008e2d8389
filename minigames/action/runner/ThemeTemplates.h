#pragma once
#include <memory>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}
struct ThemeData;

// Builds a theme and its templates from its package descriptor:
//
//   {"themeName": "Day", "cost": 0, "premiumCost": 0, "themeIcon": "Runner/Day",
//    "skyMesh": "DaySky", "UIGroundMesh": "DayGround", "fogColor": [r, g, b, a],
//    "collectibles": {"coin": {"mesh": "Fishbone", "radius": 0.35},
//                     "premium": {...}, "diamond": {...}},
//    "clouds": ["CloudA", "CloudB"], "cloudNumber": 10,
//    "cloudMinimumDistance": [x, y, z], "cloudSpread": [x, y, z],
//    "obstacles": {"Barricade": {"kind": "SimpleBarricade", "size": [x, y, z],
//                                "impactSound": 0.4, "impactAnimation": 0.5,
//                                "controller": "...",             patrols and missiles
//                                "sounds": [0.8, 1.2],             their loop clips
//                                "minTime": 2, "maxTime": 5}},     patrols
//    "segments": {"Straight": {"mesh": "...", "path": [[0, 0, 0], [0, 0, 20]],
//                              "obstaclePositions": [0.3, 0.7],
//                              "obstacles": ["Barricade"]}},
//    "zones": [{"length": 300, "segments": ["Straight"]}]}
//
// The kinds of obstacle are SimpleBarricade, AllLaneObstacle, PatrollingObstacle and
// Missile. A descriptor that does not hold a theme throws DescriptorReader::Error and
// leaves nothing behind.
class ThemeTemplates {
public:
    static constexpr const char* kAssetName = "themeData";
    static constexpr const char* kKind = "ThemeData";
    static std::shared_ptr<ThemeData> Build(const nlohmann::json& data, engine::GameObject& root);
};
