/*
 * Checks how controller files become AnimatorController objects: what a good file yields, which
 * log line a bad one gives, and what an Animator does when it has none. Each test writes JSON into
 * the fixture's controllers folder and loads it by name. Loaded controllers are shared by name
 * until the engine is reset, so tests that reuse a name with new text call Reset first. They clear
 * the log as well, because the number of lines is part of what is checked.
 */
#include "AnimFixture.h"

#include <optional>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"

using engine::AnimatorController;
using engine::Log;

namespace animtest {
namespace {

using ControllerTest = AnimTest;

// The file is written to tell defaults from luck: the default state is the second one, Idle leaves
// out length and speed, and its events stand in the wrong order, 0.8 before 0.2.
TEST_F(ControllerTest, LoadsFromControllersFolderOnceByName) {
    WriteController("Character 2", R"({
        "parameters": [ { "name": "Kruzi", "type": "int", "default": 2 }, { "name": "Go", "type": "trigger" } ],
        "defaultState": "Idle",
        "states": [
            { "name": "Pocetno", "length": 2 },
            { "name": "Idle", "loop": true, "events": [
                { "time": 0.8, "function": "Late" }, { "time": 0.2, "function": "Early", "string": "x" } ] }
        ],
        "transitions": [ { "from": "Any", "to": "Pocetno", "conditions": [ { "parameter": "Go" } ] } ]
    })");
    const auto c = AnimatorController::Load("Character 2");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "Character 2");
    EXPECT_EQ(c->defaultState(), c->FindState("Idle"));
    // defaultState is an index into states, not a name, and has to be cast because it is signed.
    const AnimatorController::State& idle = c->states()[static_cast<std::size_t>(c->defaultState())];
    EXPECT_EQ(idle.length, 1.f);  // the defaults: length 1, speed 1
    EXPECT_EQ(idle.speed, 1.f);
    ASSERT_EQ(idle.events.size(), 2u);
    EXPECT_EQ(idle.events[0].function, "Early");  // events are kept in time order
    EXPECT_EQ(std::get<std::string>(idle.events[0].argument), "x");
    EXPECT_EQ(c->parameters()[0].defaultValue, 2.0);
    // A transition from "Any" belongs to no single state and is kept in a list of its own.
    EXPECT_EQ(c->AnyStateTransitions().size(), 1u);

    EXPECT_TRUE(idle.behaviours.empty());

    // Later loads share the first one, even when the file has changed meanwhile.
    WriteController("Character 2", "{}");
    // The same pointer comes back. "{}" has no states and would be refused with a log line, so the
    // empty log also shows that the file was not read a second time.
    EXPECT_EQ(AnimatorController::Load("Character 2"), c);
    EXPECT_TRUE(Log::Lines().empty());
}

// One refused file: its text and the log line expected for it. The line names the state, event or
// transition at fault, so someone editing a controller can find the place.
struct BadFile {
    const char* label;
    std::optional<std::string> text;  // nullopt: no file at all
    std::string line;                 // the line the loader logs
};

TEST_F(ControllerTest, MissingOrMalformedFileIsLoggedAndGivesNone) {
    const std::string state = R"({ "name": "Idle" })";
    // Builds a file that is valid except for the parameter or transition passed in, so the refusal
    // can come only from that part. The states Idle and Next are there for transitions to name.
    const auto machine = [&](const std::string& params, const std::string& transitions) {
        return R"({ "parameters": [)" + params + R"(], "states": [)" + state + R"(, { "name": "Next" }], "transitions": [)" +
               transitions + "] }";
    };
    // "Not loaded" means that no JSON could be read, "malformed" that it was read but breaks a
    // rule. That is why 1e400, too large for a double, fails in the parser, while 1e300 is read
    // and then fails the range check. In the same way 3000000000 is a whole number but lies past
    // the 32-bit limit of 2147483647. The case with 100000 nested brackets must be turned down as
    // a list without using up the stack.
    const BadFile cases[] = {
        {"missing", std::nullopt, "animator controller not loaded: Bad"},
        {"not json", "{ states: ", "animator controller not loaded: Bad"},
        {"not an object", "[1, 2]", "animator controller malformed: Bad: not an object"},
        {"no states", R"({ "states": [] })", "animator controller malformed: Bad: \"states\" must be a list of at least one state"},
        {"state twice", R"({ "states": [ { "name": "A" }, { "name": "A" } ] })", "animator controller malformed: Bad: state \"A\": appears twice"},
        {"state called Any", R"({ "states": [ { "name": "Any" } ] })",
         "animator controller malformed: Bad: state \"Any\": the name is kept for transitions from any state"},
        {"length not a number", R"({ "states": [ { "name": "A", "length": "long" } ] })",
         "animator controller malformed: Bad: state \"A\": \"length\" must be a number"},
        {"event after the clip", R"({ "states": [ { "name": "A", "length": 0.5, "events": [ { "time": 0.6, "function": "F" } ] } ] })",
         "animator controller malformed: Bad: state \"A\": event F: \"time\" must be a number within the clip"},
        {"event with two arguments", R"({ "states": [ { "name": "A", "events": [ { "time": 0, "function": "F", "int": 1, "string": "a" } ] } ] })",
         "animator controller malformed: Bad: state \"A\": event F has more than one argument"},
        {"unknown default state", R"({ "defaultState": "B", "states": [ { "name": "A" } ] })",
         "animator controller malformed: Bad: default state \"B\" does not exist"},
        {"unknown parameter type", machine(R"({ "name": "p", "type": "string" })", ""),
         "animator controller malformed: Bad: parameter \"p\": unknown type \"string\""},
        {"default of the wrong type", machine(R"({ "name": "p", "type": "int", "default": 1.5 })", ""),
         "animator controller malformed: Bad: parameter \"p\": default does not fit its type"},
        {"transition to no state", machine("", R"({ "from": "Idle", "to": "Nowhere", "hasExitTime": true })"),
         "animator controller malformed: Bad: transition \"Idle\" -> \"Nowhere\": no state \"Nowhere\""},
        {"condition on no parameter", machine("", R"({ "from": "Idle", "to": "Next", "conditions": [ { "parameter": "p" } ] })"),
         "animator controller malformed: Bad: transition \"Idle\" -> \"Next\": no parameter \"p\""},
        {"mode that does not fit", machine(R"({ "name": "b", "type": "bool" })",
                                           R"({ "from": "Idle", "to": "Next", "conditions": [ { "parameter": "b", "mode": "Greater", "value": 1 } ] })"),
         "animator controller malformed: Bad: transition \"Idle\" -> \"Next\": mode \"Greater\" does not fit the bool \"b\""},
        {"int condition without a whole value", machine(R"({ "name": "n", "type": "int" })",
                                                        R"({ "from": "Idle", "to": "Next", "conditions": [ { "parameter": "n", "mode": "Equals", "value": 0.5 } ] })"),
         "animator controller malformed: Bad: transition \"Idle\" -> \"Next\": condition on \"n\" needs an int \"value\""},
        {"behaviour that is not a name", R"({ "states": [ { "name": "A", "behaviours": [ 3 ] } ] })",
         "animator controller malformed: Bad: state \"A\": a behaviour must be a name, or an object with its name"},
        {"behaviour object without its name", R"({ "states": [ { "name": "A", "behaviours": [ { "count": 2 } ] } ] })",
         "animator controller malformed: Bad: state \"A\": behaviour: missing \"name\""},
        {"transition that would always fire", machine("", R"({ "from": "Idle", "to": "Next" })"),
         "animator controller malformed: Bad: transition \"Idle\" -> \"Next\": needs conditions or an exit time"},
        // Numbers no animation has, some of which would hang a frame.
        {"length past a float", R"({ "states": [ { "name": "A", "length": 1e300 } ] })",
         "animator controller malformed: Bad: state \"A\": \"length\" must be 0 or from 0.001 to 3600 seconds"},
        {"length beyond any number", R"({ "states": [ { "name": "A", "length": 1e400 } ] })",
         "animator controller not loaded: Bad"},
        {"looping length of a nanosecond", R"({ "states": [ { "name": "A", "length": 1e-9, "loop": true } ] })",
         "animator controller malformed: Bad: state \"A\": \"length\" must be 0 or from 0.001 to 3600 seconds"},
        {"absurd speed", R"({ "states": [ { "name": "A", "speed": 1e300 } ] })",
         "animator controller malformed: Bad: state \"A\": \"speed\" must be at most 100"},
        {"int default past 32 bits", machine(R"({ "name": "p", "type": "int", "default": 100000000000 })", ""),
         "animator controller malformed: Bad: parameter \"p\": default does not fit its type"},
        {"float default past a float", machine(R"({ "name": "p", "type": "float", "default": 1e300 })", ""),
         "animator controller malformed: Bad: parameter \"p\": default does not fit its type"},
        {"event int past 32 bits", R"({ "states": [ { "name": "A", "events": [ { "time": 0, "function": "F", "int": 3000000000 } ] } ] })",
         "animator controller malformed: Bad: state \"A\": event F: \"int\" must be a whole number"},
        {"absurd exit time", machine("", R"({ "from": "Idle", "to": "Next", "hasExitTime": true, "exitTime": 1e300 })"),
         "animator controller malformed: Bad: transition \"Idle\" -> \"Next\": \"exitTime\" must be from 0 to 1000000"},
        {"condition value past 32 bits", machine(R"({ "name": "n", "type": "int" })",
                                                 R"({ "from": "Idle", "to": "Next", "conditions": [ { "parameter": "n", "mode": "Equals", "value": 1e12 } ] })"),
         "animator controller malformed: Bad: transition \"Idle\" -> \"Next\": condition on \"n\" needs an int \"value\""},
        {"nested deep", std::string(100000, '[') + std::string(100000, ']'), "animator controller malformed: Bad: not an object"},
    };
    // Every case uses the name "Bad", so each must begin with nothing loaded and an empty log;
    // otherwise an earlier case's result or line would be counted.
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Engine::Get().Reset();  // forgets what was loaded
        Log::Clear();
        // Only the case without text needs the file to be absent, and removing a file that does
        // not exist is no error.
        if (c.text) WriteController("Bad", *c.text);
        else std::filesystem::remove(engine::DataFolders::ReadOnly() / "controllers" / "Bad.json");
        EXPECT_EQ(AnimatorController::Load("Bad"), nullptr);
        // Exactly one matching line is wanted, so a loader that reports the same fault twice fails
        // too. On failure the last logged line is shown, which is usually the message that came
        // instead.
        EXPECT_EQ(Log::Count(c.line), 1u) << (Log::Lines().empty() ? "" : Log::Lines().back());
    }
}

// A controller file cut short anywhere is refused with one log line.
TEST_F(ControllerTest, EveryCutOfAControllerIsRefusedWithOneLogLine) {
    // Uses parameters, looping, events and conditions, so that the cuts fall inside many kinds of
    // value.
    const std::string valid = R"({ "parameters": [ { "name": "n", "type": "int", "default": 1 } ],
        "states": [ { "name": "Idle", "length": 1.5, "loop": true, "events": [ { "time": 0.5, "function": "F", "int": 2 } ] },
                    { "name": "Next" } ],
        "transitions": [ { "from": "Idle", "to": "Next", "conditions": [ { "parameter": "n", "mode": "Equals", "value": 3 } ] } ] })";
    // The first cut is an empty file. The closing brace is the last character, so no shorter piece
    // is complete JSON, whatever the cut. Steps of 3 keep the number of loads down.
    for (std::size_t cut = 0; cut < valid.size(); cut += 3) {
        SCOPED_TRACE(valid.substr(0, cut));
        engine::Engine::Get().Reset();
        Log::Clear();
        WriteController("Cut", valid.substr(0, cut));
        EXPECT_EQ(AnimatorController::Load("Cut"), nullptr);
        // The shared beginning of the loader's messages is counted, so either kind of refusal will
        // do, but there must be just one.
        EXPECT_EQ(Log::Count("animator controller "), 1u);
    }
    // The uncut text has to load, which shows that the refusals came from the cutting and not from
    // a mistake in the text itself.
    engine::Engine::Get().Reset();
    WriteController("Cut", valid);
    EXPECT_NE(AnimatorController::Load("Cut"), nullptr);
}

// A behaviour may be written as a bare name or as an object with settings beside its name. Both
// forms count for Carries.
TEST_F(ControllerTest, StatesNameTheHooksTheyCarry) {
    WriteController("Runner", R"({ "states": [ { "name": "Run" },
        { "name": "Stumble", "behaviours": [ "Restart", { "name": "Shake", "count": 2 } ] } ] })");
    const auto c = AnimatorController::Load("Runner");
    ASSERT_TRUE(c);
    const auto& stumble = c->states()[static_cast<std::size_t>(c->FindState("Stumble"))];
    EXPECT_TRUE(stumble.Carries("Restart"));
    EXPECT_TRUE(stumble.Carries("Shake"));
    // "Run" is the name of another state, not of a behaviour, so it does not count.
    EXPECT_FALSE(stumble.Carries("Run"));
    // The settings run parallel to the behaviours, so index 1 belongs to Shake. The name itself is
    // taken out, leaving only count, and the bare name at index 0 has empty settings.
    EXPECT_EQ(stumble.behaviourSettings[1], nlohmann::json({{"count", 2}})) << "the settings written beside the name";
    EXPECT_TRUE(stumble.behaviourSettings[0].empty());
    EXPECT_FALSE(c->states()[0].Carries("Restart"));
}

// No Tutorial file is written, so the load fails and the animator is left without a controller. It
// must then stay harmless to its callers: settings are dropped, questions get empty answers, and
// nothing is played.
TEST_F(ControllerTest, AnimatorWithoutAControllerIgnoresEverythingAndLogsOnce) {
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    engine::Animator& animator = pet->AddComponent<engine::Animator>();
    EXPECT_FALSE(animator.SetController("Tutorial"));
    EXPECT_EQ(animator.runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(Log::Contains("animator controller not loaded: Tutorial"));

    // Three calls and three frames all meet the missing controller, yet the log may mention it
    // only once, or a pet without its file would flood the log every frame.
    animator.Play("Idle");
    animator.SetInteger("Hungry", 1);
    animator.SetTrigger("Go");
    Frames(3);
    // The 1 set above was not kept, since without a controller there is no parameter to hold it,
    // and the answer is 0.
    EXPECT_EQ(animator.GetInteger("Hungry"), 0);
    EXPECT_EQ(animator.GetCurrentStateName(), "");
    EXPECT_FALSE(animator.IsInState("Idle"));
    EXPECT_TRUE(animator.playedStates().empty());
    EXPECT_EQ(Log::Count("animator Pet: no controller"), 1u);
}

} // namespace
} // namespace animtest
