#pragma once
#include "engine/render/DrawItem.h"

namespace engine {

// The interface over the world: every drawn image and text (shown, enabled, on a drawn
// canvas), canvases by sorting order and, within one order, in hierarchy order, each over
// its screen rectangle.
//
// An image is its rectangle in its colour with a darker edge and its sprite's name small
// in its upper left corner (a control with neither a sprite's name nor a text of its own
// shows its object's name there); an image given a sprite with pixels (a picture made at
// run time, not a blank stand-in) shows them, tinted by its colour. A filled image shows
// the left part its fill amount says. The image of a button (or toggle, or slider) darkens
// while it is pressed, and shows faded while it cannot be pressed. A text is drawn at its
// font size, scaled with its rectangle, placed by its alignment, in its colour.
class UiDrawing {
public:
    static void Add(DrawList& out);

    static constexpr int kSpriteNameSize = 20;
    static constexpr float kEdge = 2.f;
    // A control's colour multipliers while pressed and while it cannot be pressed.
    static constexpr float kPressedShade = 0.78f;
    static constexpr float kDisabledAlpha = 0.5f;

private:
    UiDrawing() = delete;
};

} // namespace engine
