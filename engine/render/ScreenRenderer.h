#pragma once
#include <memory>

#include "engine/render/DrawItem.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// Draws what the screen shows into a picture of the screen's size (Application's screen),
// in software: the frame of FrameComposer, texts through the rasterizer it was given
// (without one, texts are left out).
class ScreenRenderer {
public:
    explicit ScreenRenderer(std::shared_ptr<TextRasterizer> text = nullptr) : text_(std::move(text)) {}

    // Composes the frame as the world stands now and draws it.
    const FrameBuffer& Draw();
    // Draws a composed frame over the picture as it is.
    void Paint(const DrawList& list);
    const FrameBuffer& frame() const { return frame_; }

private:
    void PaintText(const DrawItem& d);
    std::shared_ptr<TextRasterizer> text_;
    FrameBuffer frame_;
};

} // namespace engine
