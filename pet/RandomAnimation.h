#pragma once
#include <memory>
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

// A state hook of the pet's state machines: when its state is entered it sets the integer
// parameter `parameter` to a uniform random whole number from 0 to `count` - 1, so the
// machine picks a variation. A state carries it in its file as
//   { "name": "RandomAnimation", "parameter": "IdleRandom", "count": 3 }
//
// Log line: "RandomAnimation: needs a \"parameter\" and a \"count\" of 1 or more" (the hook
// is then not attached).
class RandomAnimation : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "RandomAnimation";

    std::string parameter;
    int count = 1;

    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;

    // The hook made from a state's settings, or none for settings it cannot use.
    static std::unique_ptr<engine::StateMachineBehaviour> Make(const nlohmann::json& settings);
    // Lets the state machines attach it by name.
    static void Register();
};
