#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays a state machine (AnimatorController) on its object, driven by named parameters
// and by states played by name.
//
// Each frame's animation step (after Update and the routines, before LateUpdate) reaches
// every enabled animator on a shown object, in creation order:
//   1. A controller given since the last step enters its default state, and a Play since
//      the last step enters its state (the last Play wins; playing the state the animator
//      is already in goes on playing it). Entering a state: the state behaviours of the
//      state left (StateMachineBehaviour.h) and the exit hooks get the state left, the state
//      becomes current at time 0, the enter hooks get its name, then its state behaviours,
//      then its events at time 0 fire.
//   2. Otherwise the current state advances by deltaTime * speed * the state's speed, and
//      the events whose time was passed fire, in time order; a looping state fires them
//      again on each loop, those at time 0 included.
//   3. Transitions are tried, those from "Any" first, then the current state's, each in
//      file order; the first whose conditions hold (and whose exit time the state's
//      normalised time has reached) is taken: its triggers are reset and its target
//      state is entered as in 1. At most one transition per step.
// An event calls the method of that name on the animator's object with GameObject::
// SendMessage. When an event swaps the controller, disables the animator or hides its
// object, the step of that animator ends there.
//
// Parameters are set and read at once. A name the controller does not have, a parameter
// read or set as another type, or an event nobody on the object receives, is logged once
// per name (until the controller changes) and ignored; reads then give 0 / false.
//
// Log lines:
//   "animator <object>: no controller"
//   "animator <object>: unknown state \"<name>\""
//   "animator <object>: unknown parameter \"<name>\""
//   "animator <object>: parameter \"<name>\" is <type>, not <type>"
//   "animator <object>: no receiver for animation event <function>"
//   "animator <object>: speed <value> refused"
class Animator : public Behaviour {
public:
    using StateHook = std::function<void(const std::string& stateName)>;
    using HookId = std::uint64_t;

    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    // A copy plays the same controller with its parameters at their defaults, from the
    // default state; hooks are not copied.
    Animator(const Animator& other);
    ~Animator() override;

    // The state machine. Replacing it (with the same one too) resets every parameter to
    // the new machine's default at once, leaves the current state (exit hooks) and drops
    // a pending Play; the new machine's default state is entered in the next step. Null
    // leaves the animator without a machine.
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // Loads "controllers/<resourceName>.json" and uses it; false (and no machine) when it
    // cannot be loaded.
    bool SetController(const std::string& resourceName);

    // Enters the state in this frame's animation step (the next one when the step has run).
    void Play(const std::string& stateName);

    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    int GetInteger(const std::string& name);
    float GetFloat(const std::string& name);
    // Also reads a trigger (set or not).
    bool GetBool(const std::string& name);

    // The current state; empty before the first step and after a controller swap until
    // the next step.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& stateName) const;
    // Time in the current state over its clip length; goes on past 1 once the clip has
    // played through (a looping state counts its loops). A state of length 0 is at 1.
    float normalizedTime() const;

    float speed() const { return speed_; }
    // A speed that is not a finite number is refused (logged once) and the old one kept.
    void SetSpeed(float s);

    // Callbacks from code when a state is entered and left, in the order registered.
    HookId OnStateEnter(StateHook hook);
    HookId OnStateExit(StateHook hook);
    void RemoveStateHook(HookId id);

    // The state behaviours made for state `index` of the current machine so far.
    std::size_t stateBehaviourCount(int index) const;

    // Every state entered, oldest first.
    const std::vector<std::string>& playedStates() const { return played_; }
    void ClearPlayedStates() { played_.clear(); }

    void Awake() override;
    void OnDestroy() override;

private:
    friend class AnimationSystem;
    // One animation step of this animator.
    void Step(float deltaTime);
    struct Hook {
        HookId id;
        bool enter;
        StateHook fn;
    };
    const AnimatorController::State& current() const { return controller_->states()[static_cast<std::size_t>(current_)]; }
    // The parameter's index when the controller has it with a type in `accepted`; logs otherwise.
    int Parameter(const std::string& name, std::initializer_list<AnimatorController::ParameterType> accepted);
    void SetValue(const std::string& name, AnimatorController::ParameterType type, double value);
    void WarnOnce(const std::string& key, const std::string& text);
    void ResetState();
    // Each returns false when the step of this animator must end (see the class comment).
    bool StillRunning(std::uint64_t generation) const;
    bool Enter(int state, std::uint64_t generation);
    void RunHooks(bool enter, const std::string& stateName, std::uint64_t generation);
    bool FireEvents(double from, double to, std::uint64_t generation);
    bool Fire(const AnimatorController::Event& event, std::uint64_t generation);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    // The state's behaviours, made on first use.
    std::vector<std::unique_ptr<StateMachineBehaviour>>& BehavioursOf(int state);
    void RunStateBehaviours(bool enter, int state, std::uint64_t generation);
    bool TryTransitions(std::uint64_t generation);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_;
    int current_ = -1;
    double time_ = 0;  // seconds in the current state, counting every loop
    int pendingPlay_ = -1;
    bool needsEntry_ = false;
    std::uint64_t generation_ = 0;  // counts controller swaps
    float speed_ = 1;
    std::vector<Hook> hooks_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> stateBehaviours_;
    std::vector<bool> stateBehavioursMade_;
    HookId nextHook_ = 1;
    std::vector<std::string> played_;
    std::set<std::string> warned_;
    bool registered_ = false;
};

} // namespace engine
