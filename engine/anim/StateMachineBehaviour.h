#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Animator;

// A hook of the game's that a state machine file attaches to its states by name, with its
// settings beside the name (AnimatorController.h):
//
//   "behaviours": [ "RestartRunning",
//                   { "name": "RandomAnimation", "parameter": "IdleVariation", "count": 3 } ]
//
// The game registers a maker for each name it handles. An animator makes one instance per
// state carrying the name, with that state's settings, when it first enters the state, and
// keeps it until its state machine is replaced. When the state is entered its instances get
// OnStateEnter after the code's enter hooks and before the state's events at time 0; when it
// is left, OnStateExit before the code's exit hooks. A name no maker is registered for is left
// to the code that asks State::Carries; a maker that returns nothing (settings it refuses,
// which it logs) attaches nothing.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*stateName*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*stateName*/) {}

    using Maker = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& settings)>;
    // Registering a name again replaces its maker.
    static void Register(const std::string& name, Maker maker);
    static bool IsRegistered(const std::string& name);
    // A new instance, or null when the name has no maker or the maker refused the settings.
    static std::unique_ptr<StateMachineBehaviour> Make(const std::string& name, const nlohmann::json& settings);
};

} // namespace engine
