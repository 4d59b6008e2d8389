#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// Names of the 32 object layers. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore
// Raycast", 4 "Water" and 5 "UI" are named by the engine; a game names its own layers
// (8 and up) when its scenes are built. The names go back to the engine's on each reset.
class LayerMask {
public:
    // The layer of that name, or -1.
    static int NameToLayer(const std::string& name);
    // The layer's name, or "" for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // Names layer 0..31 (an empty name clears it); logged and ignored outside.
    static void SetLayerName(int layer, const std::string& name);
    // The mask with the bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static void Reset();

private:
    LayerMask() = delete;
};

} // namespace engine
