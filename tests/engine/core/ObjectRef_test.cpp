/*
 * Checks that an ObjectRef reads as null from the moment its object is destroyed, before the frame
 * has run, and that a default-made one is empty.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectRef.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using ObjectRefs = testkit::EngineTest;

TEST_F(ObjectRefs, AHandleLetsGoOfItsObjectWhenItIsDestroyed) {
    GameObject* piece = GameObject::Create("piece");
    ObjectRef ref(piece);
    EXPECT_EQ(ref.get(), piece);
    EXPECT_TRUE(ref.Is(piece));
    GameObject::Destroy(piece);
    EXPECT_EQ(ref.get(), nullptr);  // already, for the rest of the frame
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(ObjectRef());
}

} // namespace
