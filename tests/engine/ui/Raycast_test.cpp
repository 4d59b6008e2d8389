/*
 * Checks which elements a raycast at a screen point reports and in what order, the topmost first.
 * Each test builds canvases and images through the fixture, asks for the hits at one point, and
 * compares object names. The last test goes through input instead: it queues a pointer event, runs
 * a frame, then asks whether the pointer is over an element.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Raycasts = UiTest;

TEST_F(Raycasts, LaterSiblingsAndChildrenAreOnTop) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* back = MakeImage("Back", canvas, {0, 0, 500, 500});
    MakeImage("BackChild", back, {0, 0, 100, 100});
    MakeImage("Front", canvas, {50, 50, 100, 100});
    // (60, 60) lies in all three rectangles: Front spans 50 to 150, BackChild 0 to 100, Back 0 to
    // 500.
    EXPECT_THAT(Names(EventSystem::RaycastAll({60, 60})), ElementsAre("Front", "BackChild", "Back"));

    // Back moves behind Front in the sibling list and takes its child along, so both now cover
    // Front.
    back->SetSiblingIndex(1);
    EXPECT_THAT(Names(EventSystem::RaycastAll({60, 60})), ElementsAre("BackChild", "Back", "Front"));
    EXPECT_THAT(Names(EventSystem::RaycastAll({300, 300})), ElementsAre("Back"));
    EXPECT_THAT(EventSystem::RaycastAll({700, 700}), IsEmpty());
}

TEST_F(Raycasts, HigherSortingOrderWinsWhateverTheHierarchySays) {
    GameObject* top = MakeCanvas("Top", 5);
    MakeImage("OnTop", top, {0, 0, 200, 200});
    GameObject* low = MakeCanvas("Low", 0);
    MakeImage("Below", low, {0, 0, 200, 200});
    // A nested canvas draws with its parent unless it overrides the sorting.
    GameObject* nested = MakeCanvas("Nested", 0, low);
    // Stretching the nested canvas over its parent gives both the same lower left corner, so
    // InNested really covers (10, 10).
    RectTransform::Of(*nested).SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(*nested).SetSizeDelta({0, 0});
    MakeImage("InNested", nested, {0, 0, 200, 200});
    EXPECT_THAT(Names(EventSystem::RaycastAll({10, 10})), ElementsAre("OnTop", "InNested", "Below"));

    nested->GetComponent<Canvas>()->overrideSorting = true;
    // 9 beats Top's 5, but counts only because overrideSorting is set.
    nested->GetComponent<Canvas>()->sortingOrder = 9;
    EXPECT_THAT(Names(EventSystem::RaycastAll({10, 10})), ElementsAre("InNested", "OnTop", "Below"));
}

TEST_F(Raycasts, WhatCannotBeSeenOrIsNoTargetIsSkipped) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Visible", canvas, {0, 0, 100, 100});
    MakeImage("Hidden", canvas, {0, 0, 100, 100})->SetActive(false);
    MakeImage("Disabled", canvas, {0, 0, 100, 100})->GetComponent<Image>()->SetEnabled(false);
    MakeImage("NotATarget", canvas, {0, 0, 100, 100})->GetComponent<Image>()->raycastTarget = false;
    // A zero scale leaves no area to hit.
    MakeImage("ScaledAway", canvas, {0, 0, 100, 100})->transform().SetLocalScale({0, 0, 0});
    GameObject* label = MakeElement("Label", canvas, {0, 0, 100, 100});
    label->AddComponent<Text>().text = "hi";
    MakeElement("NoGraphic", canvas, {0, 0, 100, 100});
    MakeImage("OffCanvas", nullptr, {0, 0, 100, 100});
    // Order 3 would put this canvas's image first in the list if the disabled canvas still
    // counted.
    GameObject* off = MakeCanvas("SwitchedOff", 3);
    MakeImage("OnSwitchedOff", off, {0, 0, 100, 100});
    off->GetComponent<Canvas>()->SetEnabled(false);

    EXPECT_THAT(Names(EventSystem::RaycastAll({50, 50})), ElementsAre("Label", "Visible"));
}

TEST_F(Raycasts, PointerOverAnElement) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Button", canvas, {0, 0, 100, 100});
    Input::PushPointerDown({50, 50});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    // Only pointer 0 was pushed, so id 3 is over nothing.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
    Input::PushPointerMove({500, 500});
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

} // namespace
