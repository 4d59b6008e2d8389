#include <gtest/gtest.h>

#include "kitchen/ItemTable.h"

namespace {

TEST(InventoryString, ReadingAndWritingFollowTheSaveFormat) {
    struct Case {
        const char* stored;
        const char* readBack;
    };
    for (const Case& c : {Case{"a-x-1*2*b-y-2*1*", "a-x-1*2*b-y-2*1*"}, Case{"a-x-1*0*", "a-x-1*1*"},
                          Case{"a-x-1*2*dangling", "a-x-1*2*"}, Case{"a-x-1*two*", "a-x-1*1*"}}) {
        ItemTable t;
        t.Read(c.stored);
        EXPECT_EQ(t.Write(), c.readBack) << c.stored;
    }
    ItemTable t;
    t.Read("a-x-1*1*");
    t.Read("");  // an empty text leaves the table as it is
    EXPECT_EQ(t.Write(), "a-x-1*1*");
}

TEST(InventoryString, ANewItemTakesTheLastFreedPlace) {
    ItemTable t;
    for (const char* id : {"a-x-1", "b-x-2", "c-x-3"}) t.Add(id);
    t.Erase("a-x-1");
    t.Erase("c-x-3");
    t.Add("d-x-4");
    t.Add("e-x-5");
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"e-x-5", "b-x-2", "d-x-4"}));
    EXPECT_TRUE(t.Remove("b-x-2"));
    EXPECT_TRUE(t.Remove("b-x-2"));  // not below 0, the entry stays
    EXPECT_EQ(t.Count("b-x-2"), 0);
    EXPECT_FALSE(t.Remove("z-x-9"));
    t.EraseEmpty();
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"e-x-5", "d-x-4"}));
}

} // namespace
