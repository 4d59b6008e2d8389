/*
 * Maps layer numbers to names through one table of 32 strings, where an empty string marks an
 * unnamed layer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n;
    return n;
}
void EngineNames() {
    // Clearing first removes names a game has added.
    names() = {};
    names()[0] = "Default";
    names()[1] = "TransparentFX";
    names()[2] = "Ignore Raycast";
    names()[4] = "Water";
    names()[5] = "UI";
}
struct Init {
    Init() { EngineNames(); }
} g_init;
} // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Without this check an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    // If two layers share a name, the lower number is returned.
    for (std::size_t i = 0; i < names().size(); ++i)
        if (names()[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer > 31) {
        Log::Warning("LayerMask: layer " + std::to_string(layer) + " must be 0 to 31; \"" + name + "\" is not named");
        return;
    }
    names()[static_cast<std::size_t>(layer)] = name;
}

int LayerMask::GetMask(std::initializer_list<std::string> list) {
    unsigned mask = 0;
    for (const auto& n : list) {
        const int l = NameToLayer(n);
        // Layer n sets bit n: "Default" and "Water" are layers 0 and 4, giving 1 + 16 = 17.
        if (l >= 0) mask |= 1u << l;
    }
    return static_cast<int>(mask);
}

void LayerMask::Reset() { EngineNames(); }

} // namespace engine
