/*
 * Checks when an immediate-mode button counts as clicked and what a pass leaves in the list of
 * drawn controls. TwoButtons draws its controls again in each OnGUI pass and counts the passes in
 * which a button returns true. The tests push pointer events, run frames and then read the
 * counters and the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISkin.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Two buttons side by side on a 1080 x 1920 screen, counting their clicks.
struct TwoButtons : Behaviour {
    int left = 0, right = 0;
    std::shared_ptr<GUISkin> own = std::make_shared<GUISkin>();
    void OnGUI() override {
        // Set before the controls are made, because each records the name of the skin in use.
        GUI::skin = own;
        if (GUI::Button(Rect(0, 0, 500, 200), "Left")) ++left;
        if (GUI::Button(Rect(500, 0, 500, 200), "Right")) ++right;
        GUI::Box(Rect(0, 300, 100, 100), "MENU");
    }
};

using ImmediateGui = testkit::EngineTest;

TEST_F(ImmediateGui, AButtonIsClickedByAPressAndAReleaseInsideIt) {
    auto& ui = GameObject::Create("Ui")->AddComponent<TwoButtons>();
    ui.own->name = "ShopSkin";
    Frame();
    // Screen points are from the bottom left: y 1800 is 120 pixels from the top.
    struct Case {
        Vector2 down, up;
        int left, right;
    };
    for (const Case& c : {Case{{100, 1800}, {400, 1850}, 1, 0}, Case{{600, 1800}, {600, 1800}, 0, 1},
                          Case{{100, 1800}, {600, 1800}, 0, 0},  // released over the other
                          Case{{100, 1000}, {100, 1800}, 0, 0}}) {  // pressed outside
        // One behaviour serves all the cases, so the counts start again from zero.
        ui.left = ui.right = 0;
        Input::PushPointerDown(c.down);
        Frame();
        EXPECT_EQ(ui.left + ui.right, 0) << "not on the press";
        Input::PushPointerUp(c.up);
        Frame();
        // A second frame after the release shows that a click is counted once and not again in the
        // next pass.
        Frame();
        EXPECT_EQ(ui.left, c.left) << c.down.x << "," << c.down.y;
        EXPECT_EQ(ui.right, c.right) << c.down.x << "," << c.down.y;
    }
    const std::vector<GUI::Control>& drawn = GUI::drawn();
    // Several passes have run, yet the list holds just the latest one's three controls, in the
    // order of the calls.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].kind, GUI::Control::Kind::Box);
    EXPECT_EQ(drawn[2].text, "MENU");
    EXPECT_EQ(drawn[0].skin, "ShopSkin");
}

TEST_F(ImmediateGui, AMissingSkinIsNone) { EXPECT_EQ(GUISkin::Load("NoSuchSkin"), nullptr); }

} // namespace
