/*
 * Register offers Make under kName, Make turns a state's settings into a hook or refuses them, and
 * OnStateEnter draws a new value on each entry.
 */
#include "pet/RandomAnimation.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"

namespace {
constexpr const char* kLogBadSettings = "RandomAnimation: needs a \"parameter\" and a \"count\" of 1 or more";
}

void RandomAnimation::OnStateEnter(engine::Animator& animator, const std::string&) {
    animator.SetInteger(parameter, engine::Random::Range(0, count));
}

std::unique_ptr<engine::StateMachineBehaviour> RandomAnimation::Make(const nlohmann::json& settings) {
    const auto p = settings.find("parameter");
    const auto c = settings.find("count");
    // Each type test comes before its read, because reading a json value as the wrong type throws;
    // 3.0 is no integer and is refused. The upper bound keeps the later get<int>() from cutting a
    // large count.
    const bool usable = p != settings.end() && p->is_string() && !p->get_ref<const std::string&>().empty() &&
                        c != settings.end() && c->is_number_integer() && c->get<long long>() >= 1 &&
                        c->get<long long>() <= std::numeric_limits<int>::max();
    if (!usable) {
        engine::Log::Warning(kLogBadSettings);
        return nullptr;
    }
    auto hook = std::make_unique<RandomAnimation>();
    hook->parameter = p->get<std::string>();
    hook->count = c->get<int>();
    return hook;
}

void RandomAnimation::Register() { engine::StateMachineBehaviour::Register(kName, &RandomAnimation::Make); }
