#pragma once
#include "engine/math/Color.h"

namespace engine {

// The scene's drawing settings: the distance fog and its colour. Off and grey after each
// engine reset; a scene builder or the game sets them.
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static void Reset();

private:
    RenderSettings() = delete;
};

} // namespace engine
