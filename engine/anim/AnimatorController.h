#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MethodArg.h"

namespace engine {

// An animation state machine as it ships with the game: its parameters, its states (each
// with the length of its clip and the animation events on it) and the transitions between
// them. Immutable once loaded; any number of animators share one.
//
// One file per state machine, "controllers/<Name>.json" under the read-only folder:
//
//   {
//     "parameters": [                                  optional
//       { "name": "Kruzi", "type": "int", "default": 0 },      int | float | bool | trigger
//       { "name": "Go", "type": "trigger" }                    default: 0 / 0.0 / false
//     ],
//     "defaultState": "Idle",                          optional, else the first state
//     "states": [                                      at least one
//       { "name": "Idle",
//         "length": 1.5,                               clip length in seconds: 0, or
//                                                      0.001 to 3600; default 1
//         "loop": true,                                default false
//         "speed": 1,                                  0 to 100; default 1
//         "behaviours": ["Restart",                    optional; the game's hooks the
//           { "name": "Pick", "count": 3 }],           state carries: a name, or an object
//                                                      with its name and its settings
//                                                      (StateMachineBehaviour.h)
//         "events": [                                  optional
//           { "time": 0.5, "function": "PlayAnim_1" },         seconds, 0 .. length
//           { "time": 1.0, "function": "Count", "int": 2 }     at most one of
//         ] }                                                  "int", "float", "string"
//     ],
//     "transitions": [                                 optional; tried in file order
//       { "from": "Idle",                              a state, or "Any"
//         "to": "Jump",
//         "conditions": [                              all must hold
//           { "parameter": "Kruzi", "mode": "Equals", "value": 1 }
//         ],
//         "hasExitTime": false,                        default false
//         "exitTime": 1,                               normalised time, 0 to 1e6; default 1
//         "canTransitionToSelf": false }               "Any" only; default false
//     ]
//   }
//
// Condition modes by parameter type: int Equals, NotEquals, Greater, Less; float Greater,
// Less; bool True, False (default True); trigger Set (the default; a taken transition
// consumes the triggers it tested). A transition needs conditions, an exit time, or both.
// No state may be called "Any". Int values must fit a 32-bit int, float values a float.
//
// Log lines (the file itself may also be reported by Resources):
//   "animator controller not loaded: <name>"            missing file or text that is not JSON
//   "animator controller malformed: <name>: <reason>"   JSON that is not a state machine
class AnimatorController {
public:
    enum class ParameterType { Int, Float, Bool, Trigger };
    enum class ConditionMode { Equals, NotEquals, Greater, Less, True, False, Set };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Int;
        double defaultValue = 0;  // bools and triggers: 0 or 1
    };
    struct Event {
        float time = 0;  // seconds into the clip
        std::string function;
        MethodArg argument;
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        float speed = 1;
        std::vector<Event> events;  // sorted by time, file order among equal times
        std::vector<std::string> behaviours;  // names the game's state hooks look for
        std::vector<nlohmann::json> behaviourSettings;  // beside each name: its settings ({} for none)
        bool Carries(std::string_view behaviour) const;
    };
    struct Condition {
        int parameter = -1;
        ConditionMode mode = ConditionMode::Set;
        double value = 0;
    };
    struct Transition {
        int from = kAny;
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = false;
    };
    static constexpr int kAny = -1;
    static constexpr const char* kAnyStateName = "Any";

    // The state machine "controllers/<resourceName>.json", loaded once and then shared.
    // Null (and logged) when the file is missing or is not a valid state machine; a failed
    // name is tried again on the next call.
    static std::shared_ptr<const AnimatorController> Load(const std::string& resourceName);
    // A state machine from JSON already in memory; null (and logged) when invalid.
    static std::shared_ptr<const AnimatorController> FromJson(const std::string& name, const nlohmann::json& json);
    // Forgets every loaded state machine (animators keep the ones they hold).
    static void ClearCache();

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    // Indices, or -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // Indices into transitions(): those from "Any", and those from one state; file order.
    const std::vector<int>& AnyStateTransitions() const { return anyTransitions_; }
    const std::vector<int>& TransitionsFrom(int state) const { return stateTransitions_[static_cast<std::size_t>(state)]; }

    static const char* TypeName(ParameterType type);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    AnimatorController() = default;
    // Fills this controller from `json`; returns an empty text on success, else the reason.
    std::string Parse(const nlohmann::json& json);
    std::string ParseParameters(const nlohmann::json& json);
    std::string ParseStates(const nlohmann::json& json);
    std::string ParseTransitions(const nlohmann::json& json);

    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
    std::vector<int> anyTransitions_;
    std::vector<std::vector<int>> stateTransitions_;
    // Names to indices, so that reading a machine of many states stays linear.
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> stateIndex_;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> parameterIndex_;
};

} // namespace engine
