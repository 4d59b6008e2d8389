#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using InputFieldTest = testkit::EngineTest;

TEST_F(InputFieldTest, TypedTextRunsBothEventsAndKeepsToTheLimit) {
    auto& field = GameObject::Create("NameField")->AddComponent<InputField>();
    field.characterLimit = 5;
    std::vector<std::string> changed, ended;
    field.onValueChanged.AddListener([&](std::string t) { changed.push_back(t); });
    field.onEndEdit.AddListener([&](std::string t) { ended.push_back(t); });

    field.SetText("Jimmy Two");
    EXPECT_EQ(field.text(), "Jimmy");
    // Reached by name, as a script types; the same text again is no change but ends an edit.
    field.gameObject().SendMessage("SetText", std::string("Jimmy"));
    // A limit never cuts a character in two (the fifth byte is the middle of "Š").
    field.SetText("abcdŠ");
    EXPECT_EQ(field.text(), "abcd");
    EXPECT_EQ(changed, (std::vector<std::string>{"Jimmy", "abcd"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Jimmy", "Jimmy", "abcd"}));

    field.SetTextWithoutNotify("Bob");
    EXPECT_EQ(field.DisplayText(), "Bob");
    EXPECT_EQ(changed.size(), 2u);
}

} // namespace
