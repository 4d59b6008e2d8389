/*
 * Checks where the horizontal, vertical and grid layout groups put their children. Each test
 * builds a group, adds items at a spot the layout would not choose, runs a frame so that the
 * layout is applied, and compares lower left corners in screen coordinates. Screen y grows
 * upwards, so items placed from the top down get smaller y values.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UiTest;

namespace {

// A 600 x 400 group at (100, 100) on the screen; its items are placed at odd spots to begin with.
class Layouts : public UiTest {
protected:
    // Has to run before Item, which puts its images under the group made here. A second call
    // replaces the pointer but does not destroy the old group.
    template <class G>
    G& Build() {
        group = MakeElement("Group", MakeCanvas("Canvas"), {100, 100, 600, 400});
        return group->AddComponent<G>();
    }
    GameObject* Item(const std::string& name, float w, float h) { return MakeImage(name, group, {333, 17, w, h}); }
    static Vector2 LowerLeft(GameObject* o) {
        const Rect r = RectTransform::Of(*o).WorldRect();
        return {r.x, r.y};
    }
    GameObject* group = nullptr;
};

TEST_F(Layouts, HorizontalPlacesShownChildrenInSiblingOrder) {
    auto& g = Build<HorizontalLayoutGroup>();
    // The first value is the left padding and the third the top, as the positions below show.
    g.padding = {10, 0, 20, 0};
    g.spacing = 5;
    GameObject* a = Item("A", 100, 50);
    GameObject* hidden = Item("Hidden", 100, 50);
    hidden->SetActive(false);
    GameObject* b = Item("B", 60, 80);
    GameObject* c = Item("C", 40, 40);
    // Moved to the front although it was made last, so the order of creation can't pass for
    // sibling order.
    c->SetSiblingIndex(0);
    Frame();
    // Tops 20 below the group's top (500), from 10 in from its left (100).
    EXPECT_EQ(LowerLeft(c), Vector2(110, 440));
    // C starts at 110 and is 40 wide, so with a gap of 5 A starts at 155 and B at 155 + 100 + 5 =
    // 260. The hidden child takes no room.
    EXPECT_EQ(LowerLeft(a), Vector2(155, 430));
    EXPECT_EQ(LowerLeft(b), Vector2(260, 400));

    hidden->SetActive(true);
    Frame();
    // Once shown, the hidden item takes 260 and pushes B on by its width and a gap, 100 + 5.
    EXPECT_EQ(LowerLeft(b), Vector2(365, 400));
}

TEST_F(Layouts, VerticalCentresTheColumn) {
    auto& g = Build<VerticalLayoutGroup>();
    g.spacing = 10;
    g.childAlignment = TextAnchor::MiddleCenter;
    GameObject* a = Item("A", 200, 100);
    GameObject* b = Item("B", 100, 50);
    Frame();
    // The column is 160 high in 400: 120 free above it; each item centred across 600.
    EXPECT_EQ(LowerLeft(a), Vector2(300, 280));
    // A's bottom is at 500 - 120 - 100 = 280, and B's is a gap of 10 and its own 50 lower.
    EXPECT_EQ(LowerLeft(b), Vector2(350, 220));
}

TEST_F(Layouts, GridFillsRowsOfCells) {
    struct Case {
        const char* what;
        GridLayoutGroup::Constraint constraint;
        int count;
        // With four columns it opens the second row, at y 500 - 100 - 50 - 100 = 250. With two
        // columns it opens the third row, 150 lower. With two rows, five items need three columns,
        // so it is second in the second row, at x 250.
        Vector2 fifth;  // where the fifth item's lower left corner goes
    };
    const Case cases[] = {
        // 600 wide holds four 100-wide cells 50 apart (4 x 100 + 3 x 50 = 550).
        {"as many columns as fit", GridLayoutGroup::Constraint::Flexible, 0, {100, 250}},
        {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, {100, 100}},
        {"two rows", GridLayoutGroup::Constraint::FixedRowCount, 2, {250, 250}},  // three columns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& g = Build<GridLayoutGroup>();
        g.cellSize = {100, 100};
        g.spacing = {50, 50};
        g.constraint = c.constraint;
        g.constraintCount = c.count;
        std::vector<GameObject*> items;
        for (int i = 0; i < 5; ++i) items.push_back(Item("Item" + std::to_string(i), 30, 30));
        Frame();
        EXPECT_EQ(LowerLeft(items[0]), Vector2(100, 400));
        // The grid gives an item the cell's size, whatever its own 30 x 30 was.
        EXPECT_EQ(RectTransform::Of(*items[0]).rect().size(), Vector2(100, 100));
        EXPECT_EQ(LowerLeft(items[4]), c.fifth);
        // The parent is the canvas, so the group and its items go with it, and the frame lets that
        // finish before the next case builds its own.
        GameObject::Destroy(group->parent());
        Frame();
    }
}

TEST_F(Layouts, AGridWithNoCountUsesOneAndSaysSoOnce) {
    auto& g = Build<GridLayoutGroup>();
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 0;
    GameObject* a = Item("A", 10, 10);
    GameObject* b = Item("B", 10, 10);
    // The bad count is met in each layout pass, so several frames are needed to show that the
    // message is not repeated.
    Frames(3);
    EXPECT_EQ(LowerLeft(a), Vector2(100, 400));
    EXPECT_EQ(LowerLeft(b), Vector2(100, 300));
    EXPECT_EQ(Log::Count("constraint count 0 taken as 1"), 1u);
}

} // namespace
