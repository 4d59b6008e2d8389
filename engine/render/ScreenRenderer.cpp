/*
 * Paints a composed draw list into a frame buffer that is kept between calls. Draw fits the buffer
 * to the screen, then Paint hands each item to the matching buffer call in list order. Texts take
 * a detour through the rasterizer, whose mask is placed in the item's rectangle by its anchor.
 */
#include "engine/render/ScreenRenderer.h"

#include <cmath>

#include "engine/gfx/Texture2D.h"
#include "engine/platform/Application.h"
#include "engine/render/FrameComposer.h"

namespace engine {
namespace {

TextRasterizer::Align Column(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return TextRasterizer::Align::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return TextRasterizer::Align::Right;
    default: return TextRasterizer::Align::Center;
    }
}

// An anchor is split in two: Column gives the horizontal part, which the rasterizer needs as well,
// and RowOf the vertical part.
enum class Row { Upper, Middle, Lower };
Row RowOf(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight: return Row::Upper;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return Row::Lower;
    default: return Row::Middle;
    }
}

// The largest font size drawn: a text bigger than the screen shows nothing more.
constexpr int kMaxPixelSize = 512;

} // namespace

const FrameBuffer& ScreenRenderer::Draw() {
    // Resizing blackens the pixels, so it is done just when the size changed; otherwise the old
    // frame stays until the list paints over it.
    if (frame_.width() != Application::screenWidth() || frame_.height() != Application::screenHeight())
        frame_.Resize(Application::screenWidth(), Application::screenHeight());
    Paint(FrameComposer::Compose());
    return frame_;
}

void ScreenRenderer::Paint(const DrawList& list) {
    for (const DrawItem& d : list) {
        switch (d.kind) {
        case DrawItem::Kind::Fill: frame_.Fill(d.rect, d.color); break;
        case DrawItem::Kind::Outline: frame_.Outline(d.rect, d.color, d.width); break;
        case DrawItem::Kind::Line: frame_.Line(d.from, d.to, d.color, d.width); break;
        case DrawItem::Kind::Picture:
            if (d.texture) frame_.Picture(*d.texture, d.source, d.rect, d.color, d.flipX, d.flipY);
            break;
        case DrawItem::Kind::Text: PaintText(d); break;
        }
    }
}

void ScreenRenderer::PaintText(const DrawItem& d) {
    if (!text_ || d.text.empty() || d.fontSize < 1) return;
    // A rectangle under one pixel wide, such as the point of a 3D text, gives 0, so the text
    // breaks just at its own line breaks.
    const int wrap = d.rect.width >= 1.f ? static_cast<int>(d.rect.width) : 0;
    // The mask belongs to the rasterizer and lasts until its next Render, so it has to be used up
    // before the next text item.
    const TextRasterizer::Mask* mask = text_->Render(d.text, std::min(d.fontSize, kMaxPixelSize), wrap, Column(d.alignment));
    if (!mask) return;
    const float w = static_cast<float>(mask->width), h = static_cast<float>(mask->height);
    float left = d.rect.x, top = d.rect.yMax();
    switch (Column(d.alignment)) {
    case TextRasterizer::Align::Left: break;
    case TextRasterizer::Align::Center: left = d.rect.center().x - w / 2; break;
    case TextRasterizer::Align::Right: left = d.rect.xMax() - w; break;
    }
    // The y axis points up. A 20 pixel high mask in the middle of a rectangle from y 100 to 140
    // gets top = 120 + 10 = 130 and fills rows 129 down to 110.
    switch (RowOf(d.alignment)) {
    case Row::Upper: break;
    case Row::Middle: top = d.rect.center().y + h / 2; break;
    case Row::Lower: top = d.rect.y + h; break;
    }
    // The mask's top row is the pixel row just under the `top` edge.
    frame_.Mask(mask->coverage, mask->width, mask->height, static_cast<int>(std::lround(left)),
                static_cast<int>(std::lround(top)) - 1, d.color);
}

} // namespace engine
