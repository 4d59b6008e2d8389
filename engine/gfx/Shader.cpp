/*
 * Holds global shader floats in one process-wide map keyed by integer id, while a separate
 * registry turns names into ids. Calls by name resolve the id and then go through the calls by id,
 * so both reach the same value.
 */
#include "engine/gfx/Shader.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {
struct Ids {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
Ids& ids() {
    static Ids i;
    return i;
}
std::unordered_map<int, float>& values() {
    static std::unordered_map<int, float> v;
    return v;
}
} // namespace

int Shader::PropertyToID(const std::string& name) {
    // The new id is the number of names so far: the first name gets 0, the next 1. A known name
    // keeps its id.
    auto [it, added] = ids().ids.try_emplace(name, static_cast<int>(ids().names.size()));
    if (added) ids().names.push_back(name);
    return it->second;
}

void Shader::SetGlobalFloat(const std::string& name, float value) { SetGlobalFloat(PropertyToID(name), value); }
void Shader::SetGlobalFloat(int id, float value) { values()[id] = value; }
float Shader::GetGlobalFloat(const std::string& name) { return GetGlobalFloat(PropertyToID(name)); }

float Shader::GetGlobalFloat(int id) {
    auto it = values().find(id);
    return it == values().end() ? 0.f : it->second;
}

// The ids stay, so an id a caller has kept still matches its name.
void Shader::Reset() { values().clear(); }

} // namespace engine
