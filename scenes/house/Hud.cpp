/*
 * Lays out the heads-up display on a canvas of its own and returns pointers to its parts for the
 * managers to drive. Meters, labels and icons hang from the "HUD" element, while the main buttons
 * sit in a sibling group directly on the canvas. Positions are offsets within a 1080 by 1920
 * layout. Nothing is wired to actions here: the sliders and labels go to the need meters, and the
 * buttons get their listeners from the scene.
 */
#include "scenes/house/Hud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
constexpr float kMeterTop = 100.f;
constexpr const char* kTextSuffix = "Text";

// Only the top of the range is set, at 100, so that a slider's value can be read directly as a
// percentage.
engine::Slider* Meter(const char* name, GameObject* hud, float x) {
    GameObject* o = SceneKit::Element(name, hud, {x, 760}, {260, 40});
    auto& s = o->AddComponent<engine::Slider>();
    s.SetMaxValue(kMeterTop);
    return &s;
}

// A hidden percentage label; its text is its first child.
GameObject* Percentage(const char* name, GameObject* hud, float x, engine::Text*& text) {
    GameObject* o = SceneKit::Element(name, hud, {x, 690}, {220, 80});
    // The label is handed back through the reference, straight into the caller's struct field,
    // while the return value is the box around it.
    text = SceneKit::Label(std::string(name) + kTextSuffix, o, {0, 0});
    // Hides the box and its label together, so showing the box is enough to bring the text back.
    o->SetActive(false);
    return o;
}
} // namespace

HudObjects BuildHud(GameObject* parent) {
    // The braces set each pointer to null, so a part that is not assigned below can be told from a
    // real one.
    HudObjects h{};
    h.canvas = SceneKit::Canvas("HUDCanvas", 0, parent);
    h.hud = SceneKit::Element("HUD", h.canvas, {0, 0}, {1080, 1920});
    h.coins = SceneKit::Label("CoinText", h.hud, {-300, 880});
    h.diamonds = SceneKit::Label("DiamantText", h.hud, {300, 880});
    h.gift = SceneKit::Element("Gift", h.hud, {400, 500}, {150, 150});
    h.videoOffer = SceneKit::Element("NapitakPare", h.hud, {-400, 500}, {150, 150});
    h.gift->SetActive(false);
    h.videoOffer->SetActive(false);

    // The meters' x values of -300, 0 and 300 are repeated by their labels and icons below; move
    // the three together.
    h.playSlider = Meter("PlaySlider", h.hud, -300);
    h.eatSlider = Meter("EatSlider", h.hud, 0);
    h.wcSlider = Meter("WcSlider", h.hud, 300);
    h.PlayPercantage = Percentage("PlayPercantage", h.hud, -300, h.playText);
    h.EatPercantage = Percentage("EatPercantage", h.hud, 0, h.eatText);
    h.WcPercantage = Percentage("WcPercantage", h.hud, 300, h.wcText);

    h.levelIcon = SceneKit::Element("levelIcon", h.hud, {-450, 880}, {120, 120});
    h.PlayIcon = SceneKit::Element("PlayIcon", h.hud, {-300, 820}, {80, 80});
    h.EatIcon = SceneKit::Element("EatIcon", h.hud, {0, 820}, {80, 80});
    h.WcIcon = SceneKit::Element("WcIcon", h.hud, {300, 820}, {80, 80});
    h.SleepIcon = SceneKit::Element("SleepIcon", h.hud, {450, 820}, {80, 80});
    h.Volume = SceneKit::Element("Volume", h.hud, {450, 650}, {100, 100});
    h.CoinsIcon = SceneKit::Element("CoinsIcon", h.hud, {-420, 880}, {80, 80});
    h.ArrangeIcon = SceneKit::Element("ArrangeIcon", h.hud, {-450, 300}, {130, 130});
    h.WarderobeIcon = SceneKit::Element("WarderobeIcon", h.hud, {-450, 150}, {130, 130});

    // A child of the canvas, not of "HUD", so hiding the display leaves the main buttons in place.
    h.ButonsMain = SceneKit::Element("ButonsMain", h.canvas, {0, -820}, {1080, 200});
    // Centres lie 260 apart and buttons are 220 wide, leaving gaps of 40; the outer edges fall at
    // -500 and 500, inside the group's 540.
    h.PlayButton = SceneKit::Button("PlayButton", h.ButonsMain, {-390, 0}, {220, 180});
    h.EatButton = SceneKit::Button("EatButton", h.ButonsMain, {-130, 0}, {220, 180});
    h.WcButton = SceneKit::Button("WcButton", h.ButonsMain, {130, 0}, {220, 180});
    h.SleepButton = SceneKit::Button("SleepButton", h.ButonsMain, {390, 0}, {220, 180});
    return h;
}
