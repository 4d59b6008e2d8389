/*
 * Builds a skin from its JSON resource, giving nullptr rather than a half-filled skin when a value
 * cannot be read.
 */
#include "engine/ui/GUISkin.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

std::shared_ptr<GUISkin> GUISkin::Load(const std::string& name) {
    const auto json = Resources::ReadJson("skins/" + name + ".json");
    if (!json) return nullptr;
    auto skin = std::make_shared<GUISkin>();
    skin->name = name;
    // A value of the wrong type or a colour with fewer than four entries throws here; absent keys
    // keep their defaults.
    try {
        skin->fontSize = json->value("fontSize", 0);
        if (json->contains("textColor")) {
            const auto& c = json->at("textColor");
            skin->textColor = {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), c.at(3).get<float>()};
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Error("skin " + name + ": " + e.what());
        return nullptr;
    }
    return skin;
}

} // namespace engine
