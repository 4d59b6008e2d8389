#pragma once
#include "engine/render/DrawItem.h"

namespace engine {

class Camera;

// The 3D and 2D world as the camera sees it, as placeholder shapes: each sprite renderer
// its sprite's rectangle (the sprite's pixels where its texture has any, else its colour
// with the sprite's name small), each mesh renderer its bounds outlined in its material's
// colour with the object's name small (its material's texture over them where it has
// one), each line renderer its line, each 3D text its text, and each collider on an object
// that draws nothing else its bounds outlined with the object's name. Only shown objects
// on the camera's layers, in front of it, are drawn: by sorting order, then farthest
// first, then in hierarchy order.
class WorldDrawing {
public:
    static void Add(const Camera& camera, DrawList& out);

    static constexpr int kLabelSize = 22;
    static constexpr int kTextMeshSize = 28;  // a 3D text of the font's own size
    static constexpr Color kColliderColor{0.35f, 0.9f, 0.45f, 0.9f};

private:
    WorldDrawing() = delete;
};

} // namespace engine
