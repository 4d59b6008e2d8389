#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GUISkin;
class Texture2D;

// How a label's text is set: its size, where it sits in its rectangle and its colour.
struct GUIStyle {
    int fontSize = 0;  // 0: the platform's own size
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
};

// Immediate-mode controls, drawn by behaviours in their OnGUI pass (once a frame, after
// the late updates and the UI layout, in creation order). Rectangles are (left, top,
// width, height) in screen pixels from the screen's top-left corner.
//
// A button is clicked when the primary pointer went down inside its rectangle and is
// released inside it: Button returns true in the pass of the frame of the release. The
// skin is reset to none at the start of each pass; a behaviour sets it before drawing.
// What each pass drew is kept until the next one, for tests and the driver.
class GUI {
public:
    static inline std::shared_ptr<GUISkin> skin;

    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::shared_ptr<Texture2D>& image);
    static void Box(const Rect& position, const std::string& text);
    // A text alone, set by its own style rather than the skin.
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style = {});

    struct Control {
        enum class Kind { Button, Box, Label };
        Kind kind;
        Rect rect;
        std::string text;   // a texture's name for a button that shows one
        std::string skin;   // the skin's name; "" for none
        GUIStyle style;     // a label's style; the default for the others
    };
    // The controls drawn in the last pass, in drawing order.
    static const std::vector<Control>& drawn();
    // A screen point (pixels from the bottom left, as Input gives them) in GUI
    // coordinates.
    static Vector2 ToGui(const Vector2& screen);

    // Frame hooks: where the pointer went down (after Input), and a new pass (before the
    // OnGUI handlers).
    static void BeginFrame();
    static void BeginPass();
    static void Reset();

private:
    static bool Clicked(const Rect& position);
    static void Record(Control::Kind kind, const Rect& position, const std::string& text, const GUIStyle& style = {});
};

} // namespace engine
