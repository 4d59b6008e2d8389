/*
 * Drives one state machine per object: parameter values and a requested state go in, and state
 * changes, callbacks and event messages come out of Step. The parameter setters and Play just
 * record what they are told; Step acts on it by entering a state or moving time forward, then
 * tries one transition. Callbacks run in the middle of that work and may swap the controller or
 * disable the animator, so a step carries the generation number it began with and checks it after
 * calling out. Parameter values and state behaviours are held by index into the controller's
 * lists, so a swap has to rebuild both.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;
constexpr double kEpsilon = Time::kEpsilon;
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) { ResetState(); }

Animator::Animator(const Animator& other) : Behaviour(other), controller_(other.controller_), speed_(other.speed_) { ResetState(); }

Animator::~Animator() { AnimationSystem::Unregister(*this); }

void Animator::Awake() {
    AnimationSystem::Register(*this);
    registered_ = true;
}

void Animator::OnDestroy() {
    if (registered_) AnimationSystem::Unregister(*this);
    registered_ = false;
}

// Keeps values_ in line with the controller's parameters and the behaviour lists in line with its
// states. Speed, hooks, played states and the generation are left alone.
void Animator::ResetState() {
    values_.clear();
    if (controller_)
        for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    current_ = -1;
    time_ = 0;
    pendingPlay_ = -1;
    needsEntry_ = controller_ != nullptr;
    warned_.clear();
    const std::size_t states = controller_ ? controller_->states().size() : 0;
    // Clearing before the resize destroys the old machine's behaviours; a resize alone would keep
    // them in the slots both machines have.
    stateBehaviours_.clear();
    stateBehaviours_.resize(states);
    stateBehavioursMade_.assign(states, false);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // Copied, because the name lives in the controller that is about to be released.
    const std::string left = current_ >= 0 ? current().name : std::string();
    if (current_ >= 0) RunStateBehaviours(false, current_, generation_);
    controller_ = std::move(controller);
    ++generation_;
    ResetState();
    // The exit hooks run after the reset, so they see the new machine with no current state, and a
    // Play made from one of them is kept for the next step.
    if (!left.empty()) RunHooks(false, left, generation_);
}

bool Animator::SetController(const std::string& resourceName) {
    SetRuntimeAnimatorController(AnimatorController::Load(resourceName));
    return controller_ != nullptr;
}

// A negative speed is accepted: the delta in Step is then not above 0 and the state's time holds
// still. An infinite one would spoil time_ for the rest of the state, as time_ is a running sum.
void Animator::SetSpeed(float s) {
    if (!std::isfinite(s)) return WarnOnce("speed", "speed " + FloatToText(s) + " refused");
    speed_ = s;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) {
    if (warned_.insert(key).second) Log::Warning("animator " + gameObject().name() + ": " + text);
}

void Animator::Play(const std::string& stateName) {
    if (!controller_) return WarnOnce("", "no controller");
    const int state = controller_->FindState(stateName);
    if (state < 0) return WarnOnce("state " + stateName, "unknown state \"" + stateName + "\"");
    pendingPlay_ = state;
}

int Animator::Parameter(const std::string& name, std::initializer_list<Type> accepted) {
    if (!controller_) {
        WarnOnce("", "no controller");
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce("parameter " + name, "unknown parameter \"" + name + "\"");
        return -1;
    }
    const Type type = controller_->parameters()[static_cast<std::size_t>(index)].type;
    if (std::find(accepted.begin(), accepted.end(), type) == accepted.end()) {
        WarnOnce("type " + name, "parameter \"" + name + "\" is " + AnimatorController::TypeName(type) + ", not " +
                                     AnimatorController::TypeName(*accepted.begin()));
        return -1;
    }
    return index;
}

// Accepts exactly one type, so SetBool cannot set a trigger although GetBool can read one. A
// double holds a 32-bit int or a float without loss.
void Animator::SetValue(const std::string& name, Type type, double value) {
    const int i = Parameter(name, {type});
    if (i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

void Animator::SetInteger(const std::string& name, int value) { SetValue(name, Type::Int, value); }
void Animator::SetFloat(const std::string& name, float value) { SetValue(name, Type::Float, value); }
void Animator::SetBool(const std::string& name, bool value) { SetValue(name, Type::Bool, value ? 1 : 0); }
void Animator::SetTrigger(const std::string& name) { SetValue(name, Type::Trigger, 1); }
void Animator::ResetTrigger(const std::string& name) { SetValue(name, Type::Trigger, 0); }

int Animator::GetInteger(const std::string& name) {
    const int i = Parameter(name, {Type::Int});
    return i < 0 ? 0 : static_cast<int>(values_[static_cast<std::size_t>(i)]);
}

float Animator::GetFloat(const std::string& name) {
    const int i = Parameter(name, {Type::Float});
    return i < 0 ? 0.f : static_cast<float>(values_[static_cast<std::size_t>(i)]);
}

bool Animator::GetBool(const std::string& name) {
    const int i = Parameter(name, {Type::Bool, Type::Trigger});
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    return current_ >= 0 ? current().name : none;
}

bool Animator::IsInState(const std::string& stateName) const { return current_ >= 0 && current().name == stateName; }

float Animator::normalizedTime() const {
    if (current_ < 0) return 0.f;
    const float length = current().length;
    return length > 0 ? static_cast<float>(time_ / length) : 1.f;
}

Animator::HookId Animator::OnStateEnter(StateHook hook) {
    hooks_.push_back({nextHook_, true, std::move(hook)});
    return nextHook_++;
}

Animator::HookId Animator::OnStateExit(StateHook hook) {
    hooks_.push_back({nextHook_, false, std::move(hook)});
    return nextHook_++;
}

void Animator::RemoveStateHook(HookId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

// ---- the step ----------------------------------------------------------------

bool Animator::StillRunning(std::uint64_t generation) const { return generation == generation_ && isActiveAndEnabled(); }

void Animator::RunHooks(bool enter, const std::string& stateName, std::uint64_t generation) {
    // A copy, so hooks may add or remove hooks; one removed meanwhile is skipped.
    const std::vector<Hook> hooks = hooks_;
    for (const Hook& h : hooks) {
        if (h.enter != enter) continue;
        if (std::none_of(hooks_.begin(), hooks_.end(), [&](const Hook& o) { return o.id == h.id; })) continue;
        Guard(*this, enter ? "OnStateEnter" : "OnStateExit", [&] { h.fn(stateName); });
        // A swap ends the calls, but disabling the animator does not: the remaining hooks still
        // run, and Enter checks StillRunning afterwards.
        if (generation != generation_) return;
    }
}

bool Animator::Fire(const AnimatorController::Event& event, std::uint64_t generation) {
    if (gameObject().SendMessage(event.function, event.argument) == 0)
        WarnOnce("event " + event.function, "no receiver for animation event " + event.function);
    return StillRunning(generation);
}

std::size_t Animator::stateBehaviourCount(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= stateBehaviours_.size()) return 0;
    return stateBehaviours_[static_cast<std::size_t>(index)].size();
}

std::vector<std::unique_ptr<StateMachineBehaviour>>& Animator::BehavioursOf(int state) {
    const std::size_t i = static_cast<std::size_t>(state);
    // A separate flag, because an empty list can also mean that the state has no behaviours or
    // that Make gave none; those are not tried again.
    if (!stateBehavioursMade_[i]) {
        stateBehavioursMade_[i] = true;
        const AnimatorController::State& s = controller_->states()[i];
        for (std::size_t k = 0; k < s.behaviours.size(); ++k)
            if (auto b = StateMachineBehaviour::Make(s.behaviours[k], s.behaviourSettings[k]))
                stateBehaviours_[i].push_back(std::move(b));
    }
    return stateBehaviours_[i];
}

void Animator::RunStateBehaviours(bool enter, int state, std::uint64_t generation) {
    if (!controller_ || state < 0 || static_cast<std::size_t>(state) >= stateBehaviours_.size()) return;
    const std::string name = controller_->states()[static_cast<std::size_t>(state)].name;
    auto& list = BehavioursOf(state);
    for (std::size_t k = 0; k < list.size(); ++k) {
        StateMachineBehaviour* b = list[k].get();
        Guard(*this, enter ? "OnStateEnter" : "OnStateExit", [&] {
            if (enter)
                b->OnStateEnter(*this, name);
            else
                b->OnStateExit(*this, name);
        });
        // After a swap ResetState has emptied the outer vector that list refers into, so the loop
        // must not touch list again.
        if (generation != generation_) return;
    }
}

bool Animator::Enter(int state, std::uint64_t generation) {
    if (current_ >= 0) {
        RunStateBehaviours(false, current_, generation);
        if (!StillRunning(generation)) return false;
        RunHooks(false, current().name, generation);
        if (!StillRunning(generation)) return false;
    }
    // Changed after the exit calls, so those still see the old state as current; the enter calls
    // below see the new one at time 0.
    current_ = state;
    time_ = 0;
    const AnimatorController::State& s = current();
    played_.push_back(s.name);
    RunHooks(true, s.name, generation);
    if (!StillRunning(generation)) return false;
    RunStateBehaviours(true, state, generation);
    if (!StillRunning(generation)) return false;
    // Events are sorted by time, so the first one past the tolerance ends the search. FireEvents
    // starts its window just beyond it, which keeps these from firing twice.
    for (const auto& e : s.events) {
        if (e.time > kEpsilon) break;
        if (!Fire(e, generation)) return false;
    }
    return true;
}

bool Animator::FireEvents(double from, double to, std::uint64_t generation) {
    const AnimatorController::State& s = current();
    if (s.events.empty()) return true;
    // The window leaves out its start and takes in its end. With steps from 0.4 to 0.5 and on to
    // 0.6, an event at 0.5 fires in the first, and the second begins just past it.
    const double a = from + kEpsilon, b = to + kEpsilon;
    const double length = s.length;
    if (!s.loop || length <= 0) {
        for (const auto& e : s.events)
            if (e.time > a && e.time <= b && !Fire(e, generation)) return false;
        return true;
    }
    // A frame that spans a whole lap or more (a long pause, a huge time) fires each event once,
    // in time order: the work of a frame stays bounded by the state's events.
    if (!(b - a < length)) {
        // The test above is negated so that a NaN span also comes here. Example: with length 2,
        // going from 1.5 to 6 passes an event at 0.5 twice, at 2.5 and 4.5, but fires it once.
        for (const auto& e : s.events)
            if (!Fire(e, generation)) return false;
        return true;
    }
    // Less than a lap touches at most two laps.
    const double firstLap = std::floor(a / length);
    // Example: length 2, from 3.5 to 4.5 gives firstLap 1. The lap starting at 2 fires an event at
    // 1.8 (3.8), and the one starting at 4 fires an event at 0.2 (4.2).
    for (int lap = 0; lap < 2; ++lap) {
        const double start = (firstLap + lap) * length;
        if (start > b) break;
        for (const auto& e : s.events) {
            const double at = start + e.time;
            if (at > a && at <= b && !Fire(e, generation)) return false;
        }
    }
    return true;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    if (t.hasExitTime) {
        const double length = current().length;
        // Loops are counted, not wrapped: exit time 2.5 on a state of length 2 holds from 5
        // seconds on. A state of length 0 stays at 1, so it cannot meet an exit time above 1.
        const double normalized = length > 0 ? (time_ + kEpsilon) / length : 1.0;
        if (normalized < t.exitTime) return false;
    }
    for (const auto& c : t.conditions) {
        const double v = values_[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
        case Mode::Equals: holds = v == c.value; break;
        case Mode::NotEquals: holds = v != c.value; break;
        case Mode::Greater: holds = v > c.value; break;
        case Mode::Less: holds = v < c.value; break;
        case Mode::True:
        case Mode::Set: holds = v != 0; break;
        case Mode::False: holds = v == 0; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransitions(std::uint64_t generation) {
    const AnimatorController::Transition* chosen = nullptr;
    for (int i : controller_->AnyStateTransitions()) {
        const auto& t = controller_->transitions()[static_cast<std::size_t>(i)];
        // Without canTransitionToSelf the current state is no target here; otherwise a condition
        // that stays true would enter it again at every step.
        if ((t.to != current_ || t.canTransitionToSelf) && ConditionsHold(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (int i : controller_->TransitionsFrom(current_)) {
            const auto& t = controller_->transitions()[static_cast<std::size_t>(i)];
            if (ConditionsHold(t)) {
                chosen = &t;
                break;
            }
        }
    if (!chosen) return true;
    // Triggers are used up before Enter, so one set again by a callback during the entry survives
    // for the next step. Triggers the transition does not name stay set.
    for (const auto& c : chosen->conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0;
    return Enter(chosen->to, generation);
}

void Animator::Step(float deltaTime) {
    if (!controller_) return;
    // Held for the whole step: an event may swap the controller away.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const std::uint64_t generation = generation_;
    if (needsEntry_ || (pendingPlay_ >= 0 && pendingPlay_ != current_)) {
        const int target = pendingPlay_ >= 0 ? pendingPlay_ : controller_->defaultState();
        needsEntry_ = false;
        // Cleared before Enter, so a Play from a callback is kept for the next step.
        pendingPlay_ = -1;
        if (!Enter(target, generation)) return;
    } else {
        pendingPlay_ = -1;
        const double delta = static_cast<double>(deltaTime) * speed_ * current().speed;
        if (delta > 0) {
            const double from = time_;
            time_ += delta;
            if (!FireEvents(from, time_, generation)) return;
        }
    }
    // Also tried right after an entry, and when no time has passed, so a state can be left in the
    // step that entered it.
    TryTransitions(generation);
}

} // namespace engine
