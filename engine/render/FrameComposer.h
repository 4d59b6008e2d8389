#pragma once
#include "engine/render/DrawItem.h"

namespace engine {

// One frame of the screen, back to front: the main camera's background colour over the
// whole screen (black without a camera), the world through the main camera, then the
// interface (WorldDrawing, UiDrawing).
class FrameComposer {
public:
    static DrawList Compose();

private:
    FrameComposer() = delete;
};

} // namespace engine
