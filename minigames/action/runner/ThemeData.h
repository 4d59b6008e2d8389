#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
class TrackSegment;

// A stretch of a theme's track and the segments it is built from.
struct ThemeZone {
    int length = 0;  // metres
    std::vector<TrackSegment*> templateList;
};

// A look of the track: its zones of segment templates, its collectibles, clouds, sky,
// ground and fog. The templates live with the packages' other templates.
struct ThemeData {
    std::string themeName;
    int cost = 0;
    int premiumCost = 0;
    std::string themeIcon;
    std::vector<ThemeZone> zones;
    engine::GameObject* collectibleTemplate = nullptr;
    engine::GameObject* premiumCollectible = nullptr;
    engine::GameObject* DiamontCollectible = nullptr;
    std::vector<engine::GameObject*> cloudTemplates;
    engine::Vector3 cloudMinimumDistance{0, 20, 15};
    engine::Vector3 cloudSpread{5, 0, 1};
    int cloudNumber = 10;
    std::shared_ptr<engine::Mesh> skyMesh;
    std::shared_ptr<engine::Mesh> UIGroundMesh;
    engine::Color fogColor = engine::Color::gray();
};
