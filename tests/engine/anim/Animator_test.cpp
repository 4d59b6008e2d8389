/*
 * Checks what an Animator does while it plays: firing a clip's events, holding parameters, playing
 * states by name, calling hooks and state behaviours, and changing to another controller. Tests
 * write controllers as JSON, make a pet named Pet with one, and advance the engine frame by frame.
 * The pet's receiver, the hooks and the test's own behaviour all write to one event log, so a
 * single comparison covers both what happened and in which order. Receiver entries mostly end in @
 * and the frame number. A state is entered in one frame and starts to gain time in the next.
 */
#include <limits>
#include "AnimFixture.h"

#include "engine/core/Log.h"

using engine::Animator;
using engine::GameObject;
using engine::Log;
using ::testing::ElementsAre;

namespace animtest {
namespace {

using AnimatorTest = AnimTest;

// ---- animation events ----------------------------------------------------------

TEST_F(AnimatorTest, EventCallsMethodByNameAtItsTimeWithItsArgument) {
    // Times map to frames as 1 + 60t: 0.25 s gives 16, 0.5 s gives 31 and 1 s gives 61. The two
    // Step events sit on the clip's very ends, and both must fire. The run goes on to frame 90 to
    // show that a clip that does not loop fires nothing more.
    WriteController("Clip", R"({ "states": [ { "name": "Idle", "length": 1, "events": [
        { "time": 0, "function": "Step" },
        { "time": 0.25, "function": "Say", "string": "hi" },
        { "time": 0.5, "function": "Count", "int": 7 },
        { "time": 0.75, "function": "Volume", "float": 0.5 },
        { "time": 1, "function": "Step" } ] } ] })");
    MakePet("Clip");
    // Frame 1 enters the state (its time-0 event fires); each later frame adds 1/60 s.
    Frames(90);
    EXPECT_THAT(events(), ElementsAre("Step @1", "Say hi @16", "Count 7 @31", "Volume 0.5 @46", "Step @61"));
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsAgainEachLoop) {
    WriteController("Loop", R"({ "states": [ { "name": "Idle", "length": 0.5, "loop": true, "events": [
        { "time": 0, "function": "Step" }, { "time": 0.1, "function": "Nobody" }, { "time": 0.25, "function": "Count", "int": 1 } ] } ] })");
    Animator& animator = MakePet("Loop");
    // Sixty frames after entry make 1 s, two laps of 0.5 s, so the normalized time counts laps and
    // reads 2 instead of starting again at 0. Frames 31 and 61 end one lap and begin the next, and
    // the time-0 event fires in each.
    Frames(61);
    EXPECT_THAT(events(), ElementsAre("Step @1", "Count 1 @16", "Step @31", "Count 1 @46", "Step @61"));
    EXPECT_NEAR(animator.normalizedTime(), 2.f, 1e-4f);
    EXPECT_THAT(animator.playedStates(), ElementsAre("Idle"));  // looping is no re-entry
    // Nobody is passed at 0.1 s and again at 0.6 s, but a missing receiver is logged only the
    // first time.
    EXPECT_EQ(Log::Count("animator Pet: no receiver for animation event Nobody"), 1u);
}

// The event sits at 0.5 s of clip time, and each frame after entry adds 1/60 s times animator
// speed, state speed and time scale. Speed 2 needs 15 frames and fires in frame 16; state speed
// 0.5 needs 60 and fires in 61. Ten frames spent disabled or hidden add no clip time, which moves
// frame 31 to 41. A frame of -1 means the event must not fire at all.
TEST_F(AnimatorTest, EventTimeFollowsSpeedsTimeScaleAndPauses) {
    enum class Pause { None, Disable, Hide };
    struct Case {
        const char* label;
        float animatorSpeed, stateSpeed, timeScale;
        Pause pause;  // for the 10 frames after the entry frame
        int frame;    // of the event at 0.5 s
    };
    const Case cases[] = {
        {"plain", 1, 1, 1, Pause::None, 31},
        {"animator speed 2", 2, 1, 1, Pause::None, 16},
        {"state speed 0.5", 1, 0.5f, 1, Pause::None, 61},
        {"speeds multiply", 2, 0.5f, 1, Pause::None, 31},
        {"animator speed 0", 0, 1, 1, Pause::None, -1},
        {"time scale 0.5", 1, 1, 0.5f, Pause::None, 61},
        {"disabled for 10 frames", 1, 1, 1, Pause::Disable, 41},
        {"hidden for 10 frames", 1, 1, 1, Pause::Hide, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The reset also starts the frame numbers again, which lets every row give its expected
        // frame from 1. The event log is cleared by a separate call.
        engine::Engine::Get().Reset();
        testkit::EventLog::Clear();
        engine::Time::SetTimeScale(c.timeScale);
        WriteController("Timing", R"({ "states": [ { "name": "Idle", "speed": )" + engine::FloatToText(c.stateSpeed) +
                                      R"(, "events": [ { "time": 0.5, "function": "Count", "int": 1 } ] } ] })");
        Animator& animator = MakePet("Timing");
        animator.SetSpeed(c.animatorSpeed);
        // The state is entered before any pause begins, so a pause stops a clip that is already
        // running and does not delay its entry.
        Frame();
        if (c.pause == Pause::Disable) animator.SetEnabled(false);
        if (c.pause == Pause::Hide) animator.gameObject().SetActive(false);
        Frames(10);
        // Both switches are turned back on in every row; for rows without a pause this changes
        // nothing.
        animator.SetEnabled(true);
        animator.gameObject().SetActive(true);
        Frames(100);
        if (c.frame < 0) EXPECT_TRUE(events().empty());
        else EXPECT_THAT(events(), ElementsAre("Count 1 @" + std::to_string(c.frame)));
    }
    engine::Time::SetTimeScale(1);
}

// The event handler replaces the machine while that machine is still going through its events. The
// rest of them must be dropped, though another event is due at the same 0.1 s, and the new machine
// must wait for the next frame's step.
TEST_F(AnimatorTest, SwapInsideAnEventEndsTheOldStateAndStartsTheNewMachineNextFrame) {
    WriteController("Tutorial", R"({ "states": [ { "name": "Intro", "events": [
        { "time": 0.1, "function": "Finish" }, { "time": 0.1, "function": "Step" }, { "time": 0.5, "function": "Count", "int": 1 } ] } ] })");
    WriteController("Character 2", R"({ "defaultState": "Idle", "states": [
        { "name": "Pocetno" }, { "name": "Idle", "loop": true, "events": [ { "time": 0, "function": "Say", "string": "new" } ] } ] })");
    Animator& animator = MakePet("Tutorial");
    receiver->onFinish = [&] { animator.SetController("Character 2"); };
    Frames(7);
    EXPECT_THAT(events(), ElementsAre("Finish @7"));  // the second event at 0.1 belonged to the old machine
    // Between the swap and the next step the animator is in no state, which reads as an empty
    // name.
    EXPECT_EQ(animator.GetCurrentStateName(), "");
    // Idle is entered in frame 8 and frame 67 leaves it at 59/60 s, just short of its first lap,
    // so its time-0 event is seen once.
    Frames(60);
    EXPECT_THAT(events(), ElementsAre("Finish @7", "Say new @8"));
    EXPECT_THAT(animator.playedStates(), ElementsAre("Intro", "Idle"));
}

// ---- parameters and swapping the machine ------------------------------------------

TEST_F(AnimatorTest, SwapResetsParametersToTheNewDefaultsAndEntersItsDefaultState) {
    WriteController("Tutorial", R"({
        "parameters": [ { "name": "Mood", "type": "int" }, { "name": "Fast", "type": "bool", "default": true } ],
        "states": [ { "name": "Idle" }, { "name": "Other" } ] })");
    WriteController("Character 2", R"({
        "parameters": [ { "name": "Mood", "type": "int", "default": 3 }, { "name": "Pace", "type": "float", "default": 1.5 } ],
        "defaultState": "Start",
        "states": [ { "name": "Idle" }, { "name": "Start" } ] })");
    Animator& animator = MakePet("Tutorial");
    animator.OnStateExit([](const std::string& s) { testkit::EventLog::Add("exit " + s); });
    animator.OnStateEnter([](const std::string& s) { testkit::EventLog::Add("enter " + s); });
    EXPECT_TRUE(animator.GetBool("Fast"));
    // Both requests come before the first frame. Other is therefore the first state entered, and
    // the default state Idle never appears in the log.
    animator.SetInteger("Mood", 5);
    animator.Play("Other");
    Frame();
    ASSERT_TRUE(animator.IsInState("Other"));
    EXPECT_EQ(animator.GetInteger("Mood"), 5);

    // Both machines have a state called Idle, so a request that outlived the swap would show up as
    // Idle in place of the new default, Start.
    animator.Play("Idle");  // dropped by the swap below
    EXPECT_TRUE(animator.SetController("Character 2"));
    EXPECT_EQ(animator.GetInteger("Mood"), 3);
    EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), 1.5f);
    // Fast was true in the old machine and does not exist in the new one. Reading it gives false
    // and a log line, not the value left from before.
    EXPECT_FALSE(animator.GetBool("Fast"));
    EXPECT_TRUE(Log::Contains("animator Pet: unknown parameter \"Fast\""));
    EXPECT_EQ(animator.GetCurrentStateName(), "");
    Frame();
    EXPECT_EQ(animator.GetCurrentStateName(), "Start");
    EXPECT_THAT(events(), ElementsAre("enter Other", "exit Other", "enter Start"));

    // Giving it the same machine again is a swap too.
    animator.SetInteger("Mood", 9);
    // The controller is the one already in use, yet Mood goes from 9 back to its default 3.
    animator.SetController("Character 2");
    EXPECT_EQ(animator.GetInteger("Mood"), 3);
}

TEST_F(AnimatorTest, UnknownNamesAndWrongTypesAreLoggedOnceAndIgnored) {
    WriteController("Pet", R"({ "parameters": [ { "name": "Mood", "type": "int", "default": 2 },
        { "name": "Go", "type": "trigger" } ], "states": [ { "name": "Idle" }, { "name": "Other" } ] })");
    Animator& animator = MakePet("Pet");
    struct Case {
        std::function<void()> act;
        const char* line;
    };
    // Each action runs twice and must leave one log line. The first two rows share a line, so the
    // four calls that name Nope, two writes and two reads, still count as one.
    const Case cases[] = {
        {[&] { animator.SetInteger("Nope", 1); }, "animator Pet: unknown parameter \"Nope\""},
        {[&] { animator.GetFloat("Nope"); }, "animator Pet: unknown parameter \"Nope\""},
        {[&] { animator.Play("Nowhere"); }, "animator Pet: unknown state \"Nowhere\""},
        {[&] { animator.SetFloat("Mood", 4.f); }, "animator Pet: parameter \"Mood\" is int, not float"},
        {[&] { animator.SetBool("Go", true); }, "animator Pet: parameter \"Go\" is trigger, not bool"},
    };
    // Requested before the bad calls and carried out only at the frame below, so it shows whether
    // a refused Play disturbs a valid one that is waiting.
    animator.Play("Other");
    for (const Case& c : cases) {
        c.act();
        c.act();
    }
    for (const Case& c : cases) EXPECT_EQ(Log::Count(c.line), 1u) << c.line;
    EXPECT_EQ(animator.GetInteger("Mood"), 2);
    EXPECT_FALSE(animator.GetBool("Go"));
    Frame();
    EXPECT_EQ(animator.GetCurrentStateName(), "Other");  // the unknown Play did not undo the earlier one
}

// ---- playing by name ---------------------------------------------------------------

TEST_F(AnimatorTest, LastPlayInAFrameWinsAndTakesEffectInThatFramesStep) {
    WriteController("Pet", R"({ "states": [ { "name": "Idle" }, { "name": "A" }, { "name": "B", "length": 2 } ] })");
    Animator& animator = MakePet("Pet");
    Frame();
    auto& script = animator.gameObject().AddComponent<Script>();
    std::string seenInLateUpdate;
    // Update runs before the animator's step and late update after it. A Play from update
    // therefore acts in the same frame, and late update already sees the result. A was replaced
    // before the step, so it is never entered.
    script.update = [&] {
        animator.Play("A");
        animator.Play("B");
    };
    script.late = [&] { seenInLateUpdate = animator.GetCurrentStateName(); };
    Frame();
    EXPECT_EQ(seenInLateUpdate, "B");
    EXPECT_THAT(animator.playedStates(), ElementsAre("Idle", "B"));

    // Playing the state it is in goes on playing it.
    script.update = [&] { animator.Play("B"); };
    // B is asked for again in each of these frames. If that restarted the state, the time would
    // stay near 0; instead 30 frames give 0.5 s of a 2 s clip, a normalized time of 0.25.
    Frames(30);
    EXPECT_THAT(animator.playedStates(), ElementsAre("Idle", "B"));
    EXPECT_NEAR(animator.normalizedTime(), 30.f / 60.f / 2.f, 1e-4f);

    // A Play after the step waits for the next frame's step.
    script.update = nullptr;
    script.late = [&] { animator.Play("A"); };
    Frame();
    EXPECT_TRUE(animator.IsInState("B"));
    script.late = nullptr;
    Frame();
    EXPECT_TRUE(animator.IsInState("A"));
}

// ---- hooks -----------------------------------------------------------------------

TEST_F(AnimatorTest, ExitHooksRunBeforeEnterHooksBeforeTheNewStatesFirstEvents) {
    // Each hook logs the animator's current state beside the name it was given. This shows that
    // exit hooks still see the old state as current, while enter hooks already see the new one.
    WriteController("Pet", R"({ "parameters": [ { "name": "Go", "type": "trigger" } ],
        "states": [ { "name": "A" }, { "name": "B", "events": [ { "time": 0, "function": "Step" } ] } ],
        "transitions": [ { "from": "A", "to": "B", "conditions": [ { "parameter": "Go" } ] } ] })");
    Animator& animator = MakePet("Pet");
    const auto exitId = animator.OnStateExit([&](const std::string& s) {
        testkit::EventLog::Add("exit " + s + " in " + animator.GetCurrentStateName());
    });
    animator.OnStateEnter([&](const std::string& s) {
        testkit::EventLog::Add("enter " + s + " in " + animator.GetCurrentStateName());
    });
    Frame();
    animator.SetTrigger("Go");
    Frame();
    EXPECT_THAT(events(), ElementsAre("enter A in A", "exit A in A", "enter B in B", "Step @2"));

    testkit::EventLog::Clear();
    // A hook is removed by the id its registration returned. The move from B to A then logs only
    // the entry.
    animator.RemoveStateHook(exitId);
    animator.Play("A");
    Frame();
    EXPECT_THAT(events(), ElementsAre("enter A in A"));
}

// A state behaviour of the test's: records its settings' "tag" on entry and exit.
class Tagger : public engine::StateMachineBehaviour {
public:
    explicit Tagger(std::string tag) : tag_(std::move(tag)) {}
    // Logs the current state as well, to show that it has already changed when the behaviour is
    // called.
    void OnStateEnter(Animator& a, const std::string& s) override {
        testkit::EventLog::Add("tag " + tag_ + " enters " + s + " in " + a.GetCurrentStateName());
    }
    void OnStateExit(Animator&, const std::string& s) override { testkit::EventLog::Add("tag " + tag_ + " leaves " + s); }

private:
    std::string tag_;
};

TEST_F(AnimatorTest, StatesRunTheBehavioursTheirFileAttachesWithTheirSettings) {
    // The factory receives the entry's own settings from the controller file and returns a new
    // instance for the animator to own.
    engine::StateMachineBehaviour::Register("Tagger", [](const nlohmann::json& settings) -> std::unique_ptr<engine::StateMachineBehaviour> {
        if (!settings.contains("tag")) return nullptr;  // refused settings attach nothing
        return std::make_unique<Tagger>(settings["tag"].get<std::string>());
    });
    // State A lists three behaviours, but only the first can attach: the second name has no
    // factory, and the third entry lacks the tag its factory asks for. The count of 1 below
    // confirms it.
    WriteController("Pet", R"({ "states": [
        { "name": "A", "behaviours": [ { "name": "Tagger", "tag": "a" }, "Unregistered", { "name": "Tagger" } ] },
        { "name": "B", "events": [ { "time": 0, "function": "Step" } ],
          "behaviours": [ { "name": "Tagger", "tag": "b" } ] } ] })");
    Animator& animator = MakePet("Pet");
    animator.OnStateEnter([](const std::string& s) { testkit::EventLog::Add("hook enters " + s); });
    animator.OnStateExit([](const std::string& s) { testkit::EventLog::Add("hook leaves " + s); });
    Frame();
    animator.Play("B");
    Frame();
    // Entry and exit mirror each other: on entry the animator's hook runs before the state's
    // behaviour, on exit after it. The new state's time-0 event follows both.
    EXPECT_THAT(events(), ElementsAre("hook enters A", "tag a enters A in A", "tag a leaves A", "hook leaves A",
                                      "hook enters B", "tag b enters B in B", "Step @2"));
    EXPECT_EQ(animator.stateBehaviourCount(0), 1u) << "one instance per state, made once";
    testkit::EventLog::Clear();
    // Entering A a second time must use the instance it already has and not add another.
    animator.Play("A");
    Frame();
    EXPECT_EQ(animator.stateBehaviourCount(0), 1u);

    // A new machine leaves the state through its behaviours and makes its own.
    testkit::EventLog::Clear();
    // Setting the same controller counts as a swap, and the state is left during the call itself,
    // with no frame run.
    animator.SetRuntimeAnimatorController(animator.runtimeAnimatorController());
    EXPECT_THAT(events(), ElementsAre("tag a leaves A", "hook leaves A"));
    EXPECT_EQ(animator.stateBehaviourCount(0), 0u);
}

// ---- copies ----------------------------------------------------------------------

TEST_F(AnimatorTest, InstantiatedCopyPlaysTheSameMachineFromItsDefaults) {
    WriteController("Pet", R"({ "parameters": [ { "name": "Mood", "type": "int" } ],
        "states": [ { "name": "Idle" }, { "name": "Other", "events": [ { "time": 0.5, "function": "Step" } ] } ] })");
    Animator& original = MakePet("Pet");
    original.OnStateEnter([](const std::string& s) { testkit::EventLog::Add("enter " + s); });
    Frame();
    original.SetInteger("Mood", 4);
    original.Play("Other");
    Frame();
    // The entries of the original's own two states are wiped here, so an "enter Idle" found later
    // could only come from a hook that was copied.
    testkit::EventLog::Clear();

    GameObject* copy = GameObject::Instantiate(original.gameObject());
    Animator* twin = copy->GetComponent<Animator>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->runtimeAnimatorController(), original.runtimeAnimatorController());
    // The original holds 4 at this point. The copy shares the controller but begins at the
    // parameter's default.
    EXPECT_EQ(twin->GetInteger("Mood"), 0);
    Frame();
    EXPECT_EQ(twin->GetCurrentStateName(), "Idle");
    EXPECT_TRUE(original.IsInState("Other"));
    // The original entered Other in frame 2, and 30 frames later, in frame 32, it reaches the
    // event at 0.5 s. The copy is in Idle, which has no events.
    Frames(29);
    EXPECT_THAT(events(), ElementsAre("Step @32"));  // the original's event only; no hook copied
}

// However long a frame (a long pause, an absurd speed set by code), a looping state fires
// each of its events once in it: a frame's work does not grow with the time that passed.
TEST_F(AnimatorTest, ALoopingStatesFrameFiresEachEventOnceWhateverTheElapsedTime) {
    WriteController("Spin", R"({ "states": [ { "name": "Spin", "length": 0.001, "loop": true, "speed": 100,
        "events": [ { "time": 0.0005, "function": "Step" }, { "time": 0.001, "function": "Count", "int": 1 } ] } ] })");
    Animator& animator = MakePet("Spin");
    Frame();
    testkit::EventLog::Clear();
    engine::Engine::Get().Step(1000.0);  // a frame of 1000 s: a hundred million laps
    EXPECT_THAT(events(), ElementsAre("Step @2", "Count 1 @2"));
    // The limit has to hold for a huge finite speed too. The frame is an ordinary one of 1/60 s,
    // and each event still fires once.
    animator.SetSpeed(1e30f);
    Frame();
    EXPECT_THAT(events(), ElementsAre("Step @2", "Count 1 @2", "Step @3", "Count 1 @3"));
    // An infinite speed is refused and logged, and the last accepted speed stays in force.
    animator.SetSpeed(std::numeric_limits<float>::infinity());
    EXPECT_EQ(animator.speed(), 1e30f);
    EXPECT_TRUE(engine::Log::Contains("animator Pet: speed Infinity refused"));
}

} // namespace
} // namespace animtest
