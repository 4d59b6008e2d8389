/*
 * Checks which values fill images, sliders, toggles and toggle groups accept, and which changes
 * their listeners are told about. Settings keeps a list of the values it receives through
 * listeners bound by method name, so a test compares the whole sequence of notifications and not
 * just the last one. Direct setters are checked at once, while pointer input is pushed first and
 * takes effect when a frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using uitest::UiTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Compares false with everything, itself included, so an ordinary range check does not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Settings : Behaviour {
    std::vector<bool> pushes;
    std::vector<float> volumes;
    void PushNotif(bool on) { pushes.push_back(on); }
    void Volume(float v) { volumes.push_back(v); }
    const MethodTable& Methods() const override {
        static const MethodTable table =
            MethodTable::Of<Settings>().Add("PushNotif", &Settings::PushNotif).Add("Volume", &Settings::Volume);
        return table;
    }
};

using Controls = UiTest;

TEST_F(Controls, FillAmountStaysBetweenZeroAndOne) {
    auto& bar = MakeImage("LoadBar", MakeCanvas("Canvas"), {0, 0, 100, 10})->GetComponent<Image>()[0];
    // The order matters: not-a-number keeps the earlier value, so the last case gives 1 only
    // because the case before it stored 1.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-0.5f, 0.f}, {1.7f, 1.f}, {1.f, 1.f}, {kNaN, 1.f}};
    for (auto [in, want] : cases) {
        bar.SetFillAmount(in);
        EXPECT_FLOAT_EQ(bar.fillAmount(), want) << in;
    }
    EXPECT_TRUE(Log::Contains("Image LoadBar: fill amount is not a number; it stays 1"));
}

TEST_F(Controls, SliderValueStaysInsideItsLimits) {
    struct Case {
        float min, max;
        bool whole;
        float in, want;
    };
    // With whole numbers a half goes to the even neighbour, so 42.5 becomes 42 while 42.6 becomes
    // 43.
    const Case cases[] = {
        {0, 100, false, 42.5f, 42.5f}, {0, 100, false, -3, 0},      {0, 100, false, 250, 100},
        {0, 100, true, 42.5f, 42},     {0, 100, true, 42.6f, 43},   {10, 20, false, 0, 10},
        {0, 0, false, 5, 0},  // a level without a threshold shows an empty bar
    };
    for (const Case& c : cases) {
        auto& s = GameObject::Create("Bar")->AddComponent<Slider>();
        // Limits and rounding are set before the value, so SetValue has them to apply.
        s.SetMaxValue(c.max);
        s.SetMinValue(c.min);
        s.SetWholeNumbers(c.whole);
        s.SetValue(c.in);
        EXPECT_FLOAT_EQ(s.value(), c.want) << c.min << ".." << c.max << " " << c.in;
    }
}

TEST_F(Controls, SliderTellsItsListenersOnlyOfChanges) {
    auto& settings = GameObject::Create("Settings")->AddComponent<Settings>();
    auto& s = GameObject::Create("Music")->AddComponent<Slider>();
    s.SetMaxValue(10);
    s.onValueChanged.AddListener(&settings.gameObject(), "Volume");  // gets the new value
    // Only the first 8 is heard. The repeat changes nothing, 9 is set silently, the new limit
    // pulls 9 down to 5 and tells the listener, and not-a-number is refused. That leaves 8 and 5.
    s.SetValue(8);
    s.SetValue(8);
    s.SetValueWithoutNotify(9);
    s.SetMaxValue(5);  // the value has to follow the new limit
    s.SetValue(kNaN);
    EXPECT_THAT(settings.volumes, ElementsAre(8.f, 5.f));
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.f);
    EXPECT_TRUE(Log::Contains("Slider Music: value is not a number; it stays 5"));
}

TEST_F(Controls, DraggingASliderSetsItsValueFromThePointer) {
    GameObject* o = MakeImage("Volume", MakeCanvas("Canvas"), {100, 100, 400, 40});
    auto& s = o->AddComponent<Slider>();
    s.SetMaxValue(10);
    s.SetWholeNumbers(true);
    Input::PushPointerDown({200, 120});
    Frame();
    EXPECT_FLOAT_EQ(s.value(), 2);  // a quarter of the way: 2.5, rounded to even
    // The slider starts at x 100 and is 400 wide: (460 - 100) / 400 of 10 is 9.
    Input::PushPointerMove({460, 120});
    Frame();
    EXPECT_FLOAT_EQ(s.value(), 9);
    // Past the right edge the drag still holds the slider, and the value stops at its maximum.
    Input::PushPointerMove({900, 120});
    Frame();
    EXPECT_FLOAT_EQ(s.value(), 10);
    Input::PushPointerUp({900, 120});
    Frame();
}

TEST_F(Controls, AClickFlipsAToggleAndItsListenersHearTheNewState) {
    auto& settings = GameObject::Create("Settings")->AddComponent<Settings>();
    GameObject* o = MakeImage("PushToggle", MakeCanvas("Canvas"), {0, 0, 100, 100});
    auto& t = o->AddComponent<Toggle>();
    t.onValueChanged.AddListener(&settings.gameObject(), "PushNotif");
    // A new toggle is on, so the first tap reports false and the second true.
    Tap({50, 50});
    Tap({50, 50});
    // Neither the silent change nor the tap on a toggle that is not interactable may add to the
    // recorded pushes.
    t.SetIsOnWithoutNotify(false);
    t.SetInteractable(false);
    Tap({50, 50});
    EXPECT_FALSE(t.isOn());
    EXPECT_THAT(settings.pushes, ElementsAre(false, true));
}

TEST_F(Controls, AToggleGroupKeepsOneOn) {
    auto& group = GameObject::Create("Pages")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        auto& toggle = GameObject::Create("Page" + std::to_string(i))->AddComponent<Toggle>();
        toggle.SetIsOn(i == 0);
        toggle.SetGroup(&group);
        // The listener is added after the starting state and the group are set, so heard holds
        // only the later changes. The index is captured by value because i changes with the loop.
        toggle.onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
        t.push_back(&toggle);
    }
    // Switching one on turns the other off, and the one going off is reported first.
    t[2]->SetIsOn(true);
    EXPECT_THAT(heard, ElementsAre("0 off", "2 on"));
    t[2]->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(t[2]->isOn());
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(t[2]));

    // With this set the group no longer holds on to its last active toggle.
    group.allowSwitchOff = true;
    t[2]->SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());

    // A destroyed toggle leaves the group's list. Its pointer in t must not be used after this.
    GameObject::Destroy(&t[1]->gameObject());
    Frame();
    EXPECT_EQ(group.toggles().size(), 2u);
    // The toggles outlive their group, so its end has to clear their pointer to it; otherwise the
    // SetIsOn below would reach a dead group.
    GameObject::Destroy(&group.gameObject());
    Frame();
    EXPECT_EQ(t[0]->group(), nullptr);
    t[0]->SetIsOn(true);  // no group left to tell
    EXPECT_TRUE(t[0]->isOn());
}

} // namespace
