#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class Camera;
}

// Fits the eight walls of a 2D physics scene to the screen at start, through the camera:
// two along the top (0.3 below the upper edge), two along the bottom (1.55 above the lower
// edge) and two on each side (0.17 and 0.2 outside the edge).
class WallsSetup : public engine::Behaviour {
public:
    engine::Camera* mainCam = nullptr;
    engine::BoxCollider2D *topWall = nullptr, *topWall2 = nullptr, *bottomWall = nullptr, *bottomWall2 = nullptr,
                          *leftWall = nullptr, *leftWall2 = nullptr, *rightWall = nullptr, *rightWall2 = nullptr;

    void Start() override;
    void Main() {}
};
