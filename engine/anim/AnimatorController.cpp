/*
 * Turns a JSON description into a state machine that animators share, checking it before an
 * animator can use it. Load looks in the cache, reads the file and hands it to FromJson, where
 * Parse fills parameters, states, default state and transitions in that order, because later parts
 * refer to earlier ones by index. Errors travel upwards as text, with an empty string for success,
 * and the first one makes FromJson log it and drop the half-filled object. Since names become
 * indices here, Animator can use them during a step without looking names up or testing them
 * again.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Entries own their controllers, so a machine stays loaded after its last animator is gone, until
// ClearCache.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> c;
    return c;
}

// Field readers: a missing optional field keeps `out`; a field of the wrong type is an error.
bool ReadString(const json& o, const char* key, std::string& out, bool required, std::string& error) {
    const auto it = o.find(key);
    if (it == o.end()) {
        if (required) error = std::string("missing \"") + key + "\"";
        return !required;
    }
    // An empty text is refused for optional fields too, so ParseTransitions can take an empty mode
    // to mean that the field is absent.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        error = std::string("\"") + key + "\" must be a non-empty text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadNumber(const json& o, const char* key, double& out, std::string& error) {
    const auto it = o.find(key);
    if (it == o.end()) return true;
    // NaN must stop here: it would pass the callers' range tests, where comparisons with it come
    // out false.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = it->get<double>();
    return true;
}

bool ReadBool(const json& o, const char* key, bool& out, std::string& error) {
    const auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// An optional array field; absent gives an empty array.
bool ReadArray(const json& o, const char* key, const json*& out, std::string& error) {
    static const json empty = json::array();
    const auto it = o.find(key);
    // Set before the tests, so the caller gets a list to loop over even when the field is absent.
    // Otherwise it points into the document, which must outlive it.
    out = &empty;
    if (it == o.end()) return true;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" must be a list";
        return false;
    }
    out = &*it;
    return true;
}

bool ParseType(const std::string& text, AnimatorController::ParameterType& out) {
    using T = AnimatorController::ParameterType;
    static const std::pair<const char*, T> names[] = {{"int", T::Int}, {"float", T::Float}, {"bool", T::Bool}, {"trigger", T::Trigger}};
    for (const auto& [n, t] : names)
        if (text == n) {
            out = t;
            return true;
        }
    return false;
}

bool ParseMode(const std::string& text, AnimatorController::ConditionMode& out) {
    using M = AnimatorController::ConditionMode;
    static const std::pair<const char*, M> names[] = {{"Equals", M::Equals}, {"NotEquals", M::NotEquals}, {"Greater", M::Greater},
                                                      {"Less", M::Less},     {"True", M::True},           {"False", M::False},
                                                      {"Set", M::Set}};
    for (const auto& [n, m] : names)
        if (text == n) {
            out = m;
            return true;
        }
    return false;
}

bool ModeFits(AnimatorController::ParameterType type, AnimatorController::ConditionMode mode) {
    using T = AnimatorController::ParameterType;
    using M = AnimatorController::ConditionMode;
    // Floats get no equality, since Animator compares exactly and rounding would make the result a
    // matter of luck. Bools and triggers take modes without a number.
    switch (type) {
    case T::Int: return mode == M::Equals || mode == M::NotEquals || mode == M::Greater || mode == M::Less;
    case T::Float: return mode == M::Greater || mode == M::Less;
    case T::Bool: return mode == M::True || mode == M::False;
    case T::Trigger: return mode == M::Set;
    }
    return false;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// What a state machine can hold. A clip longer than an hour, one shorter than a millisecond
// (other than the instant 0), a speed above a hundred, or a number an int or a float cannot
// hold, is refused with the controller: none of them is an animation, and some would make a
// frame's work unbounded.
constexpr double kLongestClip = 3600;
constexpr double kShortestClip = 0.001;
// Limits the speed written for a state; the animator's own speed is multiplied on top of it in
// Animator::Step.
constexpr double kFastest = 100;
// Exit times count clip lengths, so for a state of length 2 the limit stands for two million
// seconds.
constexpr double kLatestExit = 1e6;

bool FitsInt(const json& v) {
    // Unsigned numbers are tested first, because one above the int64 range would turn negative in
    // the signed read: 18446744073709551615 would become -1 and pass.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // A number written with a decimal point is refused, 3.0 included.
    if (!v.is_number_integer()) return false;
    const std::int64_t i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}
// Tests range, not precision: 0.1 passes and is rounded later, and a whole number such as 3 passes
// too.
bool FitsFloat(const json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

} // namespace

const char* AnimatorController::TypeName(ParameterType type) {
    switch (type) {
    case ParameterType::Int: return "int";
    case ParameterType::Float: return "float";
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
    }
    return "?";
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourceName) {
    auto& c = cache();
    // A hit returns the same object, so animators that load one name while it is cached share one
    // machine.
    if (const auto it = c.find(resourceName); it != c.end()) return it->second;
    const std::optional<json> doc = resourceName.empty() ? std::nullopt : Resources::ReadJson("controllers/" + resourceName + ".json");
    if (!doc) {
        Log::Error("animator controller not loaded: " + resourceName);
        return nullptr;
    }
    auto controller = FromJson(resourceName, *doc);
    // Failures are not cached, so the next Load of that name reads the file again and logs again.
    if (controller) c.emplace(resourceName, controller);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const std::string& name, const nlohmann::json& json) {
    // Filled through a non-const pointer and returned as const, so callers get no way to change a
    // machine that others share. The cache is not touched here.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    controller->name_ = name;
    const std::string error = controller->Parse(json);
    if (!error.empty()) {
        Log::Error("animator controller malformed: " + name + ": " + error);
        return nullptr;
    }
    return controller;
}

// Drops the cache's references; an animator that holds a controller keeps it, and a later Load
// builds a new object.
void AnimatorController::ClearCache() { cache().clear(); }

int AnimatorController::FindState(std::string_view name) const {
    const auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

std::string AnimatorController::Parse(const nlohmann::json& json) {
    if (!json.is_object()) return "not an object";
    std::string error = ParseParameters(json);
    if (error.empty()) error = ParseStates(json);
    if (!error.empty()) return error;
    // There is a first state, because ParseStates refuses an empty list. It stays the default when
    // "defaultState" is absent.
    std::string defaultName = states_.front().name;
    if (!ReadString(json, "defaultState", defaultName, false, error)) return error;
    defaultState_ = FindState(defaultName);
    if (defaultState_ < 0) return "default state " + Quoted(defaultName) + " does not exist";
    return ParseTransitions(json);
}

std::string AnimatorController::ParseParameters(const nlohmann::json& json) {
    std::string error;
    const nlohmann::json* list = nullptr;
    if (!ReadArray(json, "parameters", list, error)) return error;
    for (const auto& p : *list) {
        if (!p.is_object()) return "a parameter is not an object";
        Parameter param;
        std::string type;
        if (!ReadString(p, "name", param.name, true, error) || !ReadString(p, "type", type, true, error))
            return "parameter: " + error;
        if (!ParseType(type, param.type)) return "parameter " + Quoted(param.name) + ": unknown type " + Quoted(type);
        // The size before the push is the index this parameter is about to get; emplace fails on a
        // name already there.
        if (!parameterIndex_.emplace(param.name, static_cast<int>(parameters_.size())).second)
            return "parameter " + Quoted(param.name) + " appears twice";
        if (const auto d = p.find("default"); d != p.end()) {
            const bool isBoolish = param.type == ParameterType::Bool || param.type == ParameterType::Trigger;
            // An int default of 3.5 is refused, while a float takes a whole 3. A trigger may start
            // out set.
            if (isBoolish ? !d->is_boolean() : (param.type == ParameterType::Int ? !FitsInt(*d) : !FitsFloat(*d)))
                return "parameter " + Quoted(param.name) + ": default does not fit its type";
            // Bools and triggers become 1 or 0, the form in which Animator keeps them in values_.
            param.defaultValue = isBoolish ? (d->get<bool>() ? 1.0 : 0.0) : d->get<double>();
        }
        parameters_.push_back(std::move(param));
    }
    return {};
}

std::string AnimatorController::ParseStates(const nlohmann::json& json) {
    std::string error;
    const auto it = json.find("states");
    if (it == json.end() || !it->is_array() || it->empty()) return "\"states\" must be a list of at least one state";
    for (const auto& s : *it) {
        if (!s.is_object()) return "a state is not an object";
        State state;
        // The values for absent fields. The limits are checked on these doubles, before rounding
        // to float could move a value across one.
        double length = 1, speed = 1;
        if (!ReadString(s, "name", state.name, true, error)) return "state: " + error;
        const std::string where = "state " + Quoted(state.name) + ": ";
        // A state of this name could not have transitions of its own, since ParseTransitions reads
        // the name as any state.
        if (state.name == kAnyStateName) return where + "the name is kept for transitions from any state";
        if (!stateIndex_.emplace(state.name, static_cast<int>(states_.size())).second) return where + "appears twice";
        if (!ReadNumber(s, "length", length, error) || !ReadNumber(s, "speed", speed, error) ||
            !ReadBool(s, "loop", state.loop, error))
            return where + error;
        if (length < 0 || speed < 0) return where + "length and speed must not be negative";
        // Lengths of 0, 0.001 and 3600 pass; 0.0005 and 3600.5 do not.
        if (length > kLongestClip || (length > 0 && length < kShortestClip))
            return where + "\"length\" must be 0 or from 0.001 to 3600 seconds";
        if (speed > kFastest) return where + "\"speed\" must be at most 100";
        state.length = static_cast<float>(length);
        state.speed = static_cast<float>(speed);
        const nlohmann::json* events = nullptr;
        if (!ReadArray(s, "events", events, error)) return where + error;
        for (const auto& e : *events) {
            if (!e.is_object()) return where + "an event is not an object";
            Event event;
            double time = -1;
            if (!ReadString(e, "function", event.function, true, error)) return where + "event: " + error;
            // Presence is tested apart, since ReadNumber accepts an absent field. The small margin
            // lets an event at the very end through when its written time is slightly rounded up:
            // with length 0.5, a time of 0.5000005 passes.
            if (e.find("time") == e.end() || !ReadNumber(e, "time", time, error) || time < 0 || time > length + 1e-6)
                return where + "event " + event.function + ": \"time\" must be a number within the clip";
            event.time = static_cast<float>(time);
            int arguments = 0;
            if (const auto a = e.find("int"); a != e.end()) {
                if (!FitsInt(*a)) return where + "event " + event.function + ": \"int\" must be a whole number";
                event.argument = a->get<int>();
                ++arguments;
            }
            if (const auto a = e.find("float"); a != e.end()) {
                if (!FitsFloat(*a)) return where + "event " + event.function + ": \"float\" must be a number";
                event.argument = a->get<float>();
                ++arguments;
            }
            if (const auto a = e.find("string"); a != e.end()) {
                if (!a->is_string()) return where + "event " + event.function + ": \"string\" must be a text";
                event.argument = a->get<std::string>();
                ++arguments;
            }
            if (arguments > 1) return where + "event " + event.function + " has more than one argument";
            state.events.push_back(std::move(event));
        }
        // Animator::Enter stops at the first event past time 0 and so needs this order. The sort
        // is stable, so events with equal times fire in file order.
        std::stable_sort(state.events.begin(), state.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
        const nlohmann::json* behaviours = nullptr;
        if (!ReadArray(s, "behaviours", behaviours, error)) return where + error;
        for (const auto& b : *behaviours) {
            // A behaviour given as plain text gets an empty object as its settings; one given as
            // an object gets its other fields.
            nlohmann::json settings = nlohmann::json::object();
            std::string name;
            if (b.is_string()) {
                name = b.get<std::string>();
            } else if (b.is_object()) {
                if (!ReadString(b, "name", name, true, error)) return where + "behaviour: " + error;
                settings = b;
                settings.erase("name");
            }
            // Also catches an entry that is neither text nor object, as name is then still empty.
            if (name.empty()) return where + "a behaviour must be a name, or an object with its name";
            // The two lists grow together, because Animator::BehavioursOf reads both with the same
            // index.
            state.behaviours.push_back(std::move(name));
            state.behaviourSettings.push_back(std::move(settings));
        }
        states_.push_back(std::move(state));
    }
    return {};
}

bool AnimatorController::State::Carries(std::string_view behaviour) const {
    return std::find(behaviours.begin(), behaviours.end(), behaviour) != behaviours.end();
}

std::string AnimatorController::ParseTransitions(const nlohmann::json& json) {
    std::string error;
    const nlohmann::json* list = nullptr;
    if (!ReadArray(json, "transitions", list, error)) return error;
    stateTransitions_.assign(states_.size(), {});
    for (const auto& t : *list) {
        if (!t.is_object()) return "a transition is not an object";
        Transition transition;
        std::string from, to;
        if (!ReadString(t, "from", from, true, error) || !ReadString(t, "to", to, true, error)) return "transition: " + error;
        const std::string where = "transition " + Quoted(from) + " -> " + Quoted(to) + ": ";
        transition.from = from == kAnyStateName ? kAny : FindState(from);
        transition.to = FindState(to);
        // The text is tested as well, so that kAny is not taken for an unknown state, whatever its
        // value.
        if (from != kAnyStateName && transition.from < 0) return where + "no state " + Quoted(from);
        if (transition.to < 0) return where + "no state " + Quoted(to);
        // When absent, it means the end of the first pass through the clip. The range is checked
        // even when hasExitTime is false.
        double exitTime = 1;
        if (!ReadBool(t, "hasExitTime", transition.hasExitTime, error) || !ReadNumber(t, "exitTime", exitTime, error) ||
            !ReadBool(t, "canTransitionToSelf", transition.canTransitionToSelf, error))
            return where + error;
        if (exitTime < 0 || exitTime > kLatestExit) return where + "\"exitTime\" must be from 0 to 1000000";
        transition.exitTime = static_cast<float>(exitTime);
        const nlohmann::json* conditions = nullptr;
        if (!ReadArray(t, "conditions", conditions, error)) return where + error;
        for (const auto& c : *conditions) {
            if (!c.is_object()) return where + "a condition is not an object";
            Condition condition;
            std::string parameter, mode;
            if (!ReadString(c, "parameter", parameter, true, error) || !ReadString(c, "mode", mode, false, error))
                return where + "condition: " + error;
            condition.parameter = FindParameter(parameter);
            if (condition.parameter < 0) return where + "no parameter " + Quoted(parameter);
            const ParameterType type = parameters_[static_cast<std::size_t>(condition.parameter)].type;
            // Bools and triggers have an obvious mode to fall back on; numbers do not, so for them
            // it must be written.
            if (mode.empty()) {
                if (type == ParameterType::Bool) mode = "True";
                else if (type == ParameterType::Trigger) mode = "Set";
                else return where + "condition on " + Quoted(parameter) + " needs a \"mode\"";
            }
            if (!ParseMode(mode, condition.mode) || !ModeFits(type, condition.mode))
                return where + "mode " + Quoted(mode) + " does not fit the " + TypeName(type) + " " + Quoted(parameter);
            if (type == ParameterType::Int || type == ParameterType::Float) {
                const auto v = c.find("value");
                if (v == c.end() || (type == ParameterType::Int ? !FitsInt(*v) : !FitsFloat(*v)))
                    return where + "condition on " + Quoted(parameter) + (type == ParameterType::Int ? " needs an int" : " needs a float") +
                           " \"value\"";
                // For a bool or a trigger no value is read, because their modes compare with 0.
                condition.value = v->get<double>();
            }
            transition.conditions.push_back(condition);
        }
        // With neither, ConditionsHold would be true at once, and the transition would be taken in
        // the first step that reached it.
        if (transition.conditions.empty() && !transition.hasExitTime) return where + "needs conditions or an exit time";
        const int index = static_cast<int>(transitions_.size());
        // Both kinds of list keep file order, which Animator::TryTransitions turns into priority:
        // of two transitions in one list that hold, the one written first is taken.
        if (transition.from == kAny) anyTransitions_.push_back(index);
        else stateTransitions_[static_cast<std::size_t>(transition.from)].push_back(index);
        transitions_.push_back(std::move(transition));
    }
    return {};
}

} // namespace engine
