#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. Its statics apply to every source: the overall volume (0 to 1)
// and a pause that holds every source where it is (while paused, playing sources keep
// reporting isPlaying but do not advance). Scene builders may put one on the camera.
class AudioListener : public Component {
public:
    static float volume();
    // Clamped into 0..1.
    static void SetVolume(float v);
    static bool pause();
    static void SetPause(bool paused);
    // Volume 1, not paused.
    static void Reset();
};

} // namespace engine
