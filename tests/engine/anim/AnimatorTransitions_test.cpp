/*
 * Checks when an Animator leaves one state for another: on parameter conditions, at a clip's exit
 * time, or through a transition from any state. Each test writes a small controller as JSON, makes
 * a pet that plays it, sets parameters through the Animator and then runs whole frames, since
 * states change in the animator's step of a frame. Results are read from the current state, the
 * list of states entered and the event log, which also shows order. The frame that enters a state
 * adds no time to it, so t seconds into a clip is reached 60t frames after entry.
 */
#include "AnimFixture.h"

#include <algorithm>

using engine::Animator;
using ::testing::ElementsAre;

namespace animtest {
namespace {

using TransitionTest = AnimTest;

// Each row puts one type (with its default) and one condition into the same two-state controller.
// The parameter is set before the first frame, so that single frame has to enter Idle and also
// take the transition. The comparisons are strict: Greater 2 is met by 3 but not by 2. Rows that
// set nothing test the default, so NotEquals 2 already holds for an int left at 0.
TEST_F(TransitionTest, ConditionsOnEachParameterType) {
    struct Case {
        const char* label;
        const char* parameter;  // the parameter "p"
        const char* condition;  // its condition on the transition Idle -> Next
        std::function<void(Animator&)> set;
        bool taken;
    };
    const auto nothing = [](Animator&) {};
    const Case cases[] = {
        {"int equals", R"("type": "int")", R"("mode": "Equals", "value": 2)", [](Animator& a) { a.SetInteger("p", 2); }, true},
        {"int equals, other value", R"("type": "int")", R"("mode": "Equals", "value": 2)", [](Animator& a) { a.SetInteger("p", 3); }, false},
        {"int not equals", R"("type": "int")", R"("mode": "NotEquals", "value": 2)", nothing, true},
        {"int not equals, same value", R"("type": "int")", R"("mode": "NotEquals", "value": 2)", [](Animator& a) { a.SetInteger("p", 2); }, false},
        {"int greater", R"("type": "int")", R"("mode": "Greater", "value": 2)", [](Animator& a) { a.SetInteger("p", 3); }, true},
        {"int greater, equal", R"("type": "int")", R"("mode": "Greater", "value": 2)", [](Animator& a) { a.SetInteger("p", 2); }, false},
        {"int less", R"("type": "int", "default": 5)", R"("mode": "Less", "value": 2)", [](Animator& a) { a.SetInteger("p", -1); }, true},
        {"int less, default", R"("type": "int", "default": 5)", R"("mode": "Less", "value": 2)", nothing, false},
        {"float greater", R"("type": "float")", R"("mode": "Greater", "value": 0.5)", [](Animator& a) { a.SetFloat("p", 0.6f); }, true},
        {"float greater, equal", R"("type": "float")", R"("mode": "Greater", "value": 0.5)", [](Animator& a) { a.SetFloat("p", 0.5f); }, false},
        {"float less", R"("type": "float", "default": 1)", R"("mode": "Less", "value": 0.5)", [](Animator& a) { a.SetFloat("p", 0.4f); }, true},
        {"float less, equal", R"("type": "float", "default": 1)", R"("mode": "Less", "value": 0.5)", [](Animator& a) { a.SetFloat("p", 0.5f); }, false},
        {"bool true", R"("type": "bool")", R"("mode": "True")", [](Animator& a) { a.SetBool("p", true); }, true},
        {"bool true, default", R"("type": "bool")", R"("mode": "True")", nothing, false},
        {"bool false", R"("type": "bool", "default": true)", R"("mode": "False")", [](Animator& a) { a.SetBool("p", false); }, true},
        {"bool false, default", R"("type": "bool", "default": true)", R"("mode": "False")", nothing, false},
        {"trigger", R"("type": "trigger")", R"("mode": "Set")", [](Animator& a) { a.SetTrigger("p"); }, true},
        {"trigger reset", R"("type": "trigger")", R"("mode": "Set")", [](Animator& a) { a.SetTrigger("p"); a.ResetTrigger("p"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every row writes different content under the same controller name and makes a new pet,
        // so the engine is reset before either happens.
        engine::Engine::Get().Reset();
        WriteController("Cond", std::string(R"({ "parameters": [ { "name": "p", )") + c.parameter +
                                    R"( } ], "states": [ { "name": "Idle" }, { "name": "Next" } ],
            "transitions": [ { "from": "Idle", "to": "Next", "conditions": [ { "parameter": "p", )" + c.condition + " } ] } ] }");
        Animator& animator = MakePet("Cond");
        c.set(animator);
        Frame();
        EXPECT_EQ(animator.GetCurrentStateName(), c.taken ? "Next" : "Idle");
    }
}

// The transition to Jump needs both Go and Mood 1. A trigger whose other condition fails must
// survive the frame, or a request made slightly too early would be lost.
TEST_F(TransitionTest, TriggerIsConsumedOnlyByTheTransitionThatTakesIt) {
    WriteController("Pet", R"({
        "parameters": [ { "name": "Go", "type": "trigger" }, { "name": "Mood", "type": "int" } ],
        "states": [ { "name": "Idle", "loop": true }, { "name": "Jump", "length": 0.25 } ],
        "transitions": [
            { "from": "Idle", "to": "Jump", "conditions": [ { "parameter": "Go" }, { "parameter": "Mood", "mode": "Equals", "value": 1 } ] },
            { "from": "Jump", "to": "Idle", "hasExitTime": true } ] })");
    Animator& animator = MakePet("Pet");
    Frame();
    animator.SetTrigger("Go");
    Frame();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(animator.GetBool("Go"));  // not taken, so still set

    animator.SetInteger("Mood", 1);
    Frame();
    EXPECT_TRUE(animator.IsInState("Jump"));
    EXPECT_FALSE(animator.GetBool("Go"));
    // Jump lasts 0.25 s, which is 15 frames, so 30 frames bring the pet back to Idle with time
    // left in which a trigger still set would start a second jump.
    Frames(30);
    EXPECT_THAT(animator.playedStates(), ElementsAre("Idle", "Jump", "Idle"));  // one jump per trigger

    // Set while no transition of the current state tests it, it waits for one that does.
    animator.SetTrigger("Go");
    Frame();
    // The Go before this one was spent on entering Jump. This one is set during the jump, where
    // the only transition tests no parameter, so it stays set until Idle takes it. Two jumps of 15
    // frames fit into the 40 that follow.
    animator.SetTrigger("Go");
    Frames(40);
    EXPECT_THAT(animator.playedStates(), ElementsAre("Idle", "Jump", "Idle", "Jump", "Idle", "Jump", "Idle"));
    EXPECT_FALSE(animator.GetBool("Go"));
}

TEST_F(TransitionTest, ExitTimeTransitionMovesOnWhenTheClipEnds) {
    WriteController("Pet", R"({ "defaultState": "Once", "states": [
            { "name": "Empty", "length": 0 },
            { "name": "Once", "length": 0.5, "events": [ { "time": 0.5, "function": "Step" } ] },
            { "name": "Idle", "loop": true } ],
        "transitions": [
            { "from": "Once", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
            { "from": "Empty", "to": "Idle", "hasExitTime": true } ] })");
    Animator& animator = MakePet("Pet");
    animator.OnStateEnter([](const std::string& s) { testkit::EventLog::Add("enter " + s); });
    Frames(30);
    EXPECT_TRUE(animator.IsInState("Once"));
    // The clip is entered in frame 1 and stands at 29/60 s after frame 30. Frame 31 brings it to
    // 0.5 s, where the event and the exit time fall together.
    Frame();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_THAT(events(), ElementsAre("enter Once", "Step @31", "enter Idle"));  // the clip's last event comes first

    // A state without a clip is over as soon as it is entered.
    animator.Play("Empty");
    // One frame both enters Empty and leaves it, so the current state never shows it between
    // frames; only the list of played states does.
    Frame();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_THAT(animator.playedStates(), ElementsAre("Once", "Idle", "Empty", "Idle"));
}

TEST_F(TransitionTest, ExitTimeWaitsForBothItsTimeAndItsConditions) {
    WriteController("Pet", R"({ "parameters": [ { "name": "Ready", "type": "bool" } ],
        "states": [ { "name": "Loop", "loop": true }, { "name": "Next" } ],
        "transitions": [ { "from": "Loop", "to": "Next", "hasExitTime": true, "exitTime": 0.5,
                           "conditions": [ { "parameter": "Ready" } ] } ] })");
    // Exit time is a fraction of the clip. With Ready set from the start, only the time holds the
    // transition back.
    Animator& animator = MakePet("Pet");
    animator.SetBool("Ready", true);
    Frames(30);
    EXPECT_TRUE(animator.IsInState("Loop"));
    Frame();  // 0.5 s into the clip
    EXPECT_TRUE(animator.IsInState("Next"));

    // Past its exit time, the condition alone decides.
    animator.SetBool("Ready", false);
    animator.Play("Loop");
    // The clip now stands at 59/60 of its length, well past the exit time of 0.5, and has stayed
    // in Loop because Ready is false.
    Frames(60);
    EXPECT_TRUE(animator.IsInState("Loop"));
    animator.SetBool("Ready", true);
    Frame();
    EXPECT_TRUE(animator.IsInState("Next"));
}

// Idle's own transition on Hit is listed before the one from Any and tests the same trigger, so
// reaching Hurt instead of Walk shows that the file's order does not decide between them.
TEST_F(TransitionTest, AnyStateTransitionsComeFirstAndReenterOnlyWhenAllowed) {
    WriteController("Pet", R"({
        "parameters": [ { "name": "Hit", "type": "trigger" }, { "name": "Sad", "type": "bool" } ],
        "states": [ { "name": "Idle" }, { "name": "Walk" }, { "name": "Hurt" }, { "name": "Blue" } ],
        "transitions": [
            { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Hit" } ] },
            { "from": "Any", "to": "Hurt", "conditions": [ { "parameter": "Hit" } ], "canTransitionToSelf": true },
            { "from": "Any", "to": "Blue", "conditions": [ { "parameter": "Sad" } ] } ] })");
    Animator& animator = MakePet("Pet");
    Frame();
    animator.SetTrigger("Hit");
    Frame();
    EXPECT_TRUE(animator.IsInState("Hurt"));
    animator.SetTrigger("Hit");
    Frame();
    animator.SetBool("Sad", true);
    // Sad stays true for all five frames, yet Blue is entered once, because its transition does
    // not set canTransitionToSelf. Hurt's does, so the second Hit entered Hurt again.
    Frames(5);
    EXPECT_THAT(animator.playedStates(), ElementsAre("Idle", "Hurt", "Hurt", "Blue"));
}

} // namespace
} // namespace animtest
