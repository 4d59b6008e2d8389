/*
 * Checks calling behaviour methods by name, with the argument converted to the type the method
 * takes. Each receiver publishes its callable methods in a MethodTable, and SendMessage finds the
 * name there and calls the method on the behaviours that list it. The receivers just store what
 * arrives, so the tests can read back both the delivery and the conversion. Float formatting is
 * checked separately at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Receiver : Behaviour {
    int count = 0;
    // Starts at a value no test sends, so a 0 found here must have been written by a call.
    int lastInt = -1;
    float lastFloat = -1;
    bool lastBool = false;
    std::string lastText;
    void Ping() { ++count; }
    void TakeInt(int v) { lastInt = v; }
    void TakeFloat(float v) { lastFloat = v; }
    void TakeBool(bool v) { lastBool = v; }
    void TakeText(const std::string& v) { lastText = v; }
    // The table is a function-local static, built on the first call and shared by all instances of
    // the type. A method has to be added here under its name to be reachable by message.
    const MethodTable& Methods() const override {
        static const MethodTable table = MethodTable::Of<Receiver>()
                                             .Add("Ping", &Receiver::Ping)
                                             .Add("TakeInt", &Receiver::TakeInt)
                                             .Add("TakeFloat", &Receiver::TakeFloat)
                                             .Add("TakeBool", &Receiver::TakeBool)
                                             .Add("TakeText", &Receiver::TakeText);
        return table;
    }
};

struct OtherReceiver : Behaviour {
    int pings = 0;
    void Ping() { ++pings; }
    const MethodTable& Methods() const override {
        static const MethodTable table = MethodTable::Of<OtherReceiver>().Add("Ping", &OtherReceiver::Ping);
        return table;
    }
};

using Messages = testkit::EngineTest;

TEST_F(Messages, ReachEveryBehaviourOnTheObjectThatHasTheName) {
    GameObject* o = GameObject::Create("GameManagers");
    auto& a = o->AddComponent<Receiver>();
    auto& b = o->AddComponent<OtherReceiver>();
    b.SetEnabled(false);  // messages still reach disabled behaviours
    // The result counts the behaviours that took the message: one Receiver and one OtherReceiver
    // make 2.
    EXPECT_EQ(GameObject::SendMessageTo("GameManagers", "Ping"), 2);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.pings, 1);
}

TEST_F(Messages, UnknownNamesAndObjectsAreIgnored) {
    GameObject* o = GameObject::Create("O");
    auto& a = o->AddComponent<Receiver>();
    // 0 means the object was there but nothing on it has the method; -1 means no object was found
    // under the name.
    EXPECT_EQ(o->SendMessage("NoSuchMethod", 3), 0);
    EXPECT_EQ(GameObject::SendMessageTo("NoSuchObject", "Ping"), -1);
    EXPECT_EQ(a.count, 0);
}

TEST_F(Messages, TextArgumentsAreConvertedToTheParameterType) {
    GameObject* o = GameObject::Create("O");
    auto& r = o->AddComponent<Receiver>();
    o->SendMessage("TakeInt", std::string("42"));
    o->SendMessage("TakeFloat", std::string("2.5"));
    o->SendMessage("TakeBool", std::string("true"));
    o->SendMessage("TakeText", 12);
    EXPECT_EQ(r.lastInt, 42);
    EXPECT_FLOAT_EQ(r.lastFloat, 2.5f);
    EXPECT_TRUE(r.lastBool);
    EXPECT_EQ(r.lastText, "12");
    // Text that does not parse still leads to a call, with 0 as the argument: lastInt goes from 42
    // to 0 and the bad text is logged.
    o->SendMessage("TakeInt", std::string("forty"));
    EXPECT_EQ(r.lastInt, 0);
    EXPECT_TRUE(Log::Contains("argument \"forty\" is not a int"));
}

TEST(FloatText, ShortestForm) {
    struct Case {
        float v;
        const char* text;
    };
    // 0.1f is not exactly one tenth, yet it must print without its stray digits, and 100000 must
    // not turn into exponent form.
    for (const Case& c : {Case{12.f, "12"}, Case{0.1f, "0.1"}, Case{-3.5f, "-3.5"}, Case{100000.f, "100000"}})
        EXPECT_EQ(FloatToText(c.v), c.text);
}

} // namespace
