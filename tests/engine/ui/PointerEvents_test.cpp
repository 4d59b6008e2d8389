/*
 * Checks how presses, releases, clicks and drags find their receivers, and how a button's
 * listeners are called. The fixture builds a panel that fills the screen, a button on it and a
 * label on the button, so one tap has three nested objects to choose from. Recording behaviours
 * write what they hear to the event log, and Shop records the calls that reach it by method name.
 * Input is pushed first and handled when a frame runs, so the order of log entries shows the order
 * of dispatch.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace engine;
using testkit::EventLog;
using uitest::UiTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes every pointer event it gets to the event log.
struct Recorder : Behaviour {
    void OnPointerDown(const PointerEvent&) override { Add("down"); }
    void OnPointerUp(const PointerEvent&) override { Add("up"); }
    void OnPointerClick(const PointerEvent&) override { Add("click"); }
    void OnBeginDrag(const PointerEvent&) override { Add("begin"); }
    void OnDrag(const PointerEvent&) override { Add("drag"); }
    void OnEndDrag(const PointerEvent&) override { Add("end"); }
    // The object's name comes first, so one log can tell apart events that reached different
    // objects.
    void Add(const std::string& what) { EventLog::Add(name() + ":" + what); }
};

// Takes presses but no drags.
struct PressRecorder : Behaviour {
    // With no drag methods here, a drag that starts on this object passes on to a parent that has
    // them.
    void OnPointerDown(const PointerEvent&) override { EventLog::Add(name() + ":down"); }
    void OnPointerUp(const PointerEvent&) override { EventLog::Add(name() + ":up"); }
    void OnPointerClick(const PointerEvent&) override { EventLog::Add(name() + ":click"); }
};

// Takes only clicks.
struct ClickOnly : Behaviour {
    void OnPointerClick(const PointerEvent&) override { EventLog::Add(name() + ":click"); }
};

// A behaviour with nothing to do with the pointer (as a label's translator would be).
struct Bystander : Behaviour {
    void Update() override {}
};

// Reached by name from a button.
struct Shop : Behaviour {
    std::vector<int> opened;
    int closed = 0;
    void Open(int pack) { opened.push_back(pack); }
    void Close() { ++closed; }
    const MethodTable& Methods() const override {
        // Listeners bound by name look the method up in this table; a method left out of it can't
        // be called that way.
        static const MethodTable table = MethodTable::Of<Shop>().Add("Open", &Shop::Open).Add("Close", &Shop::Close);
        return table;
    }
};

class Pointers : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // Covers the whole screen, so a press that misses the button lands here.
        panel = MakeImage("Panel", canvas, {0, 0, 1080, 1920});
        panel->AddComponent<Recorder>();
        buy = MakeImage("Buy", panel, {100, 100, 200, 100});
        button = &buy->AddComponent<Button>();
        label = MakeElement("Label", buy, {0, 0, 200, 100});
        label->AddComponent<Text>().text = "Buy";
        // Shows that a behaviour without pointer methods does not stop an event on its way up to
        // the button.
        label->AddComponent<Bystander>();
        shop = &GameObject::Create("ShopGore")->AddComponent<Shop>();
    }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* buy = nullptr;
    GameObject* label = nullptr;
    Button* button = nullptr;
    Shop* shop = nullptr;
};

TEST_F(Pointers, TapOnAButtonsLabelClicksTheButtonByNameAndByFunction) {
    // The 3 is stored with the binding and handed to Open on the click.
    button->onClick.AddListener(&shop->gameObject(), "Open", 3);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Sits beside the Button on the same object, and both get the press.
    buy->AddComponent<PressRecorder>();

    Tap({150, 150});
    EXPECT_THAT(shop->opened, ElementsAre(3));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), buy);
    // The button's object took the press, so the panel under it heard nothing.
    EXPECT_THAT(EventLog::events(), ElementsAre("Buy:down", "Buy:up", "Buy:click"));
}

TEST_F(Pointers, AButtonThatIsNotInteractableTakesThePressButDoesNothing) {
    button->onClick.AddListener(&shop->gameObject(), "Close");
    button->SetInteractable(false);
    // Something is selected beforehand, so the null below proves that the press cleared it.
    EventSystem::SetSelectedGameObject(panel);

    Tap({150, 150});
    EXPECT_EQ(shop->closed, 0);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    // The panel has a recorder, so an empty log means the disabled button kept the press from
    // reaching it.
    EXPECT_THAT(EventLog::events(), IsEmpty());
    // Click reports whether the button acted, and the interactable check holds for calls from code
    // as well.
    EXPECT_FALSE(button->Click());

    button->SetInteractable(true);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(shop->closed, 1);
}

TEST_F(Pointers, ReleasingAwayFromTheButtonGivesNoClick) {
    button->onClick.AddListener(&shop->gameObject(), "Close");
    buy->AddComponent<PressRecorder>();
    EventSystem::SetPixelDragThreshold(100000);  // no drag: only where the release lands counts

    Input::PushPointerDown({150, 150});
    Frame();
    EXPECT_EQ(EventSystem::pressedObject(), buy);
    // The release lands on the panel, but "up" still goes to the object that took the press. A
    // click needs both on the same object.
    Input::PushPointerUp({600, 600});
    Frame();
    EXPECT_EQ(shop->closed, 0);
    EXPECT_THAT(EventLog::events(), ElementsAre("Buy:down", "Buy:up"));
    EXPECT_EQ(EventSystem::pressedObject(), nullptr);
}

TEST_F(Pointers, EventsGoToTheNearestParentThatHandlesThem) {
    Tap({900, 900});  // on the panel itself
    Tap({150, 150});  // the button takes it
    // The icon hangs from the canvas and not from the panel, so the panel is not among its parents
    // and hears nothing of this tap.
    GameObject* icon = MakeImage("Icon", canvas, {700, 700, 50, 50});
    icon->AddComponent<ClickOnly>();
    Tap({710, 710});  // nothing takes the press; the click reaches the icon
    EXPECT_THAT(EventLog::events(), ElementsAre("Panel:down", "Panel:up", "Panel:click", "Icon:click"));
}

TEST_F(Pointers, PressingEmptySpaceDropsTheSelection) {
    Tap({150, 150});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), buy);
    // Hiding the panel hides the button too, so the next tap hits nothing at all.
    panel->SetActive(false);
    Tap({900, 900});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(Pointers, DraggingGoesToTheDragHandlerAndCancelsTheClick) {
    button->onClick.AddListener(&shop->gameObject(), "Close");
    buy->AddComponent<PressRecorder>();
    // The first of the three moves passes the threshold: the panel gets begin and drag, then the
    // button its release. The other two give one drag each, and letting go gives the end without a
    // click.
    Drag({150, 150}, {150, 400}, 3);
    // The button has no drag handler: the panel drags, and the button is released as it begins.
    EXPECT_THAT(EventLog::events(), ElementsAre("Buy:down", "Panel:begin", "Panel:drag", "Buy:up", "Panel:drag",
                                                "Panel:drag", "Panel:end"));
    EXPECT_EQ(shop->closed, 0);
}

TEST_F(Pointers, AMoveShorterThanTheThresholdIsStillATap) {
    button->onClick.AddListener(&shop->gameObject(), "Close");
    // Five pixels stay under the threshold, so the panel hears of no drag and the button still
    // gets its click.
    Drag({150, 150}, {155, 150}, 2);
    EXPECT_EQ(shop->closed, 1);
    EXPECT_THAT(EventLog::events(), IsEmpty());
}

TEST_F(Pointers, BadBindingsAreLoggedAndTheOthersStillRun) {
    GameObject* gone = GameObject::Create("Gone");
    button->onClick.AddListener(gone, "Close");
    button->onClick.AddListener(&shop->gameObject(), "NoSuchMethod");
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    // A null target is refused while binding, with 0 in place of a listener id; the other bad
    // bindings show up only when the button is clicked.
    EXPECT_EQ(button->onClick.AddListener(nullptr, "Close"), 0);
    button->onClick.AddListener(&shop->gameObject(), "Close");
    // The frame after this completes the destruction, so the click finds a binding whose target is
    // gone.
    GameObject::Destroy(gone);
    Frame();

    // Listeners that fail are logged and passed over, so the good one bound last still runs and
    // the click still counts as done.
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(shop->closed, 1);
    EXPECT_TRUE(Log::Contains("UI event: target of Close is gone"));
    EXPECT_TRUE(Log::Contains("UI event: no behaviour on ShopGore has NoSuchMethod"));
    EXPECT_TRUE(Log::Contains("UI event: error in a listener: boom"));
    EXPECT_TRUE(Log::Contains("UI event: no target for Close"));
}

TEST_F(Pointers, APressedObjectDestroyedBeforeTheReleaseIsLeftAlone) {
    button->onClick.AddListener(&shop->gameObject(), "Close");
    Input::PushPointerDown({150, 150});
    Frame();
    // The object goes while it is both pressed and selected, so the release must find neither a
    // click to give nor a stale selection.
    GameObject::Destroy(buy);
    Frame();
    Input::PushPointerUp({150, 150});
    Frame();
    EXPECT_EQ(shop->closed, 0);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(Pointers, ACopiedButtonCallsIntoItsOwnCopy) {
    GameObject* tile = MakeElement("Tile", panel, {500, 500, 100, 100});
    auto& own = tile->AddComponent<Shop>();
    auto& b = tile->AddComponent<Button>();
    // The target is the tile itself, which lies inside what gets copied. In the copy the binding
    // points to the copied tile, so its click sends 7 to the copy's Shop and the first Shop stays
    // empty.
    b.onClick.AddListener(tile, "Open", 7);
    GameObject* copy = GameObject::Instantiate(*tile, panel);
    ASSERT_TRUE(copy->GetComponent<Button>()->Click());
    EXPECT_THAT(copy->GetComponent<Shop>()->opened, ElementsAre(7));
    EXPECT_THAT(own.opened, IsEmpty());
}

} // namespace
