/*
 * Keeps one table from behaviour name to maker: Register writes it, and Make looks a name up and
 * passes the state's settings to its maker.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<std::string, StateMachineBehaviour::Maker>& Makers() {
    // Built on first use, so a Register call during another file's static initialisation finds it
    // ready.
    static std::unordered_map<std::string, StateMachineBehaviour::Maker> makers;
    return makers;
}
} // namespace

void StateMachineBehaviour::Register(const std::string& name, Maker maker) { Makers()[name] = std::move(maker); }

bool StateMachineBehaviour::IsRegistered(const std::string& name) { return Makers().count(name) > 0; }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Make(const std::string& name,
                                                                   const nlohmann::json& settings) {
    const auto it = Makers().find(name);
    if (it == Makers().end() || !it->second) return nullptr;
    return it->second(settings);
}

} // namespace engine
