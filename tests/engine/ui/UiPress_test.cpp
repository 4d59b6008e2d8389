/*
 * Checks UiPress, which presses a control from code as a pointer would, and UiScreenCenter, which
 * gives the point it presses. The fixture builds a Play button with a text child and counts its
 * clicks. Tests press the button, its label or another element, then look at the returned bool,
 * the click count, the selected object and the log, which names the reason for a refusal.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPress.h"

using namespace engine;
using testkit::EventLog;
using uitest::UiTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes each event with its position, so a test can check both the order and the place of a
// press.
struct PressRecorder : Behaviour {
    void OnPointerDown(const PointerEvent& e) override { Add("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Add("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Add("click", e); }
    void Add(const std::string& what, const PointerEvent& e) {
        EventLog::Add(what + " " + FloatToText(e.position.x) + "," + FloatToText(e.position.y));
    }
};

class Pressing : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // Spans 100 to 400 by 200 to 300, so its centre is (250, 250).
        play = MakeImage("Play", canvas, {100, 200, 300, 100});
        button = &play->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        label = MakeElement("Text", play, {0, 0, 300, 100});
        label->AddComponent<Text>().text = "Play";
    }
    GameObject* canvas = nullptr;
    GameObject* play = nullptr;
    GameObject* label = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(Pressing, PressesTheButtonOfAnObjectOrOfItsParent) {
    play->AddComponent<PressRecorder>();
    EXPECT_EQ(UiScreenCenter(*play), Vector2(250, 250));
    // The label has no button of its own, so the press goes up to Play, where the recorder hears
    // it.
    EXPECT_TRUE(UiPress(*label));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), play);
    EXPECT_THAT(EventLog::events(), ElementsAre("down 250,250", "up 250,250", "click 250,250"));
}

TEST_F(Pressing, ANonInteractableButtonIsPressedWithoutEffect) {
    button->SetInteractable(false);
    // True means only that the press was delivered; the button itself ignores it and is not
    // selected.
    EXPECT_TRUE(UiPress(*play));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(Pressing, WhatCannotBePressedIsRefused) {
    GameObject* plain = MakeImage("Plain", canvas, {0, 0, 10, 10});
    EXPECT_FALSE(UiPress(*plain));
    EXPECT_EQ(UiScreenCenter(*GameObject::Create("NoRect")), std::nullopt);

    button->SetEnabled(false);
    EXPECT_FALSE(UiPress(*play));
    // Enabled again so that the second refusal can come only from the inactive canvas.
    button->SetEnabled(true);
    canvas->SetActive(false);
    EXPECT_FALSE(UiPress(*label));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Log::Contains("press: Play is disabled"));
    // The label was pressed, but the message names Play, the object whose button was found.
    EXPECT_TRUE(Log::Contains("press: Play is not shown"));
}

TEST_F(Pressing, PressingAToggleFlipsIt) {
    GameObject* o = MakeImage("Sound", canvas, {0, 0, 10, 10});
    auto& t = o->AddComponent<Toggle>();
    EXPECT_TRUE(UiPress(*o));
    // The toggle starts on, so one flip turns it off; a second flip in the same press would show
    // as on.
    EXPECT_FALSE(t.isOn());
}

} // namespace
