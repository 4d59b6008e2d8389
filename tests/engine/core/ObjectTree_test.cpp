/*
 * Covers the object tree: lookup by name, path, tag and component type, sibling order, transforms
 * through parents, and copying whole trees. The tests build small parent and child trees and check
 * them mostly without running a frame, since these operations take effect at once. Counter is the
 * sample component; it holds a plain value and a pointer into its own tree, to show how each fares
 * in a copy.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using ObjectTree = testkit::EngineTest;

TEST_F(ObjectTree, FindsByNamePathAndTagOnlyWhenShown) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* button = GameObject::Create("Button", panel);
    button->SetTag("Player");
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Panel/Button"), button);
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    panel->SetActive(false);
    EXPECT_FALSE(button->activeInHierarchy());
    // Hiding the parent leaves the child's own flag set; the child is merely no longer active in
    // the hierarchy. Find and the tag lookup skip it now, while FindAny still returns it.
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::FindAny("Button"), button);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
}

TEST_F(ObjectTree, SiblingOrderAndReparentingKeepWorldPosition) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    // Moving B to the front pushes A from index 0 to 1.
    b->SetSiblingIndex(0);
    EXPECT_EQ(root->children()[0].get(), b);
    EXPECT_EQ(a->siblingIndex(), 1);

    root->transform().SetLocalPosition({10, 0, 0});
    root->transform().SetLocalScale({2, 2, 2});
    a->transform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies before its offset: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
    EXPECT_TRUE(Vector3::Near(a->transform().position(), {12, 2, 0}));
    a->SetParent(nullptr);
    EXPECT_TRUE(Vector3::Near(a->transform().position(), {12, 2, 0}));
    // With no parent left to double its size, the object has to take on the scale of 2 itself to
    // look the same in the world.
    EXPECT_TRUE(Vector3::Near(a->transform().localScale(), {2, 2, 2}));
}

TEST_F(ObjectTree, RotationAndEulerAnglesRoundTrip) {
    GameObject* o = GameObject::Create("O");
    o->transform().SetEulerAngles({30, 45, 60});
    const Vector3 e = o->transform().eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
    GameObject* child = GameObject::Create("C", o);
    child->transform().SetLocalPosition({0, 0, 1});
    const Vector3 world = child->transform().position();
    EXPECT_TRUE(Vector3::Near(o->transform().InverseTransformPoint(world), {0, 0, 1}));
}

struct Counter : Behaviour {
    int value = 0;
    GameObject* target = nullptr;
    // Runs on the copy, whose target still holds the template's pointer; the map swaps it for the
    // matching object in the new tree. Without this the copy would go on pointing into the
    // template.
    void OnInstantiated(const CloneMap& map) override { target = map.Map(target); }
};

TEST_F(ObjectTree, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    GameObject* tpl = GameObject::Create("Plate");
    GameObject* inner = GameObject::Create("Inner", tpl);
    auto& c = tpl->AddComponent<Counter>();
    c.value = 7;
    c.target = inner;
    GameObject* parent = GameObject::Create("Shelf");
    GameObject* copy = GameObject::Instantiate(*tpl, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Plate(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    auto* cc = copy->GetComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->value, 7);
    EXPECT_EQ(cc->target, copy->FindChild("Inner"));
    // No frame has run, so the copy was woken within Instantiate itself.
    EXPECT_TRUE(cc->awoken());
}

TEST_F(ObjectTree, ComponentsAreFoundByType) {
    GameObject* o = GameObject::Create("O");
    GameObject* child = GameObject::Create("Child", o);
    auto& c = child->AddComponent<Counter>();
    EXPECT_EQ(o->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(o->GetComponentInChildren<Counter>(), &c);
    // The search upwards starts at the object itself, so the child's own component is found.
    EXPECT_EQ(child->GetComponentInParent<Counter>(), &c);
    EXPECT_EQ(GameObject::FindObjectOfType<Counter>(), &c);
    GameObject::Destroy(&c);
    // A destroyed component drops out of lookups at once, even before the frame that follows.
    EXPECT_EQ(child->GetComponent<Counter>(), nullptr);
    Frame();
    EXPECT_TRUE(child->components().empty());
}

} // namespace
