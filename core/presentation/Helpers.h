#pragma once

namespace engine {
class GameObject;
}

class Helpers {
public:
    // Moves every object under `root` (itself and hidden ones included) that carries a
    // renderer to `layer`.
    static void SetRendererLayerRecursive(engine::GameObject& root, int layer);

private:
    Helpers() = delete;
};
