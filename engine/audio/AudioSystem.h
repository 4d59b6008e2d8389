#pragma once

namespace engine {

// The audio frame step and reset: captures fill, then sources move on, by the unscaled
// time since the last step. Runs at the start of each frame, so a sound started during a
// frame is at position 0 for the rest of that frame.
class AudioSystem {
public:
    static void Advance();
    // No captures, the default devices and mixer, the listener at volume 1.
    static void Reset();

private:
    AudioSystem() = delete;
};

} // namespace engine
