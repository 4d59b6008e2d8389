/*
 * Loads materials from JSON files and keeps them in one map by path, which Load, Register and
 * Clear share. Load answers from the map when it can; otherwise it reads the file, lets build()
 * turn it into a material key by key, and stores the result. A stored result stays in force until
 * Register replaces or forgets it or Clear empties the map.
 */
#include "engine/gfx/MaterialLibrary.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextureLibrary.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// Created on first use, so the map is ready even for a call made during static initialisation.
std::unordered_map<std::string, std::shared_ptr<Material>>& materials() {
    static std::unordered_map<std::string, std::shared_ptr<Material>> m;
    return m;
}

// Reads `count` numbers from a JSON array of exactly that length.
bool numbers(const nlohmann::json& j, std::size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        // Elements before a bad one have already been written, so `out` may be used only when the
        // result is true.
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

std::shared_ptr<Material> build(const std::string& path, const nlohmann::json& j) {
    auto m = std::make_shared<Material>(TextureLibrary::FileName(path));
    // Valid JSON that is not an object still gives a named material with every setting at its
    // default, not nullptr.
    if (!j.is_object()) {
        Log::Error("material malformed: " + path + ": not an object");
        return m;
    }
    auto bad = [&](const char* key) { Log::Error("material malformed: " + path + ": " + key); };
    if (auto it = j.find("mainTexture"); it != j.end()) {
        if (it->is_string()) m->mainTexture = TextureLibrary::Load(it->get<std::string>());
        else bad("mainTexture");
    }
    if (auto it = j.find("color"); it != j.end()) {
        float c[4];
        // All four channels are required: [1, 0, 0] is reported as malformed and the tint stays
        // white.
        if (numbers(*it, 4, c)) m->color = {c[0], c[1], c[2], c[3]};
        else bad("color");
    }
    if (auto it = j.find("mainTextureOffset"); it != j.end()) {
        float v[2];
        if (numbers(*it, 2, v)) m->mainTextureOffset = {v[0], v[1]};
        else bad("mainTextureOffset");
    }
    if (auto it = j.find("mainTextureScale"); it != j.end()) {
        float v[2];
        if (numbers(*it, 2, v)) m->mainTextureScale = {v[0], v[1]};
        else bad("mainTextureScale");
    }
    if (auto it = j.find("shader"); it != j.end()) {
        if (it->is_string()) m->shader = it->get<std::string>();
        else bad("shader");
    }
    return m;
}

} // namespace

std::shared_ptr<Material> MaterialLibrary::Load(const std::string& path) {
    if (auto it = materials().find(path); it != materials().end()) return it->second;
    std::shared_ptr<Material> material;
    const std::string file = path + ".json";
    if (!Resources::Exists(file)) Log::Warning("material missing: " + path);
    else if (auto j = Resources::ReadJson(file)) material = build(path, *j);
    // A null result is stored too, so later calls for a missing or unreadable file return nullptr
    // without trying the file or logging again.
    materials()[path] = material;
    return material;
}

void MaterialLibrary::Register(const std::string& path, std::shared_ptr<Material> material) {
    if (material) materials()[path] = std::move(material);
    else materials().erase(path);
}

// Drops only the library's references; a material still held by a renderer lives on, and the next
// Load of its path makes a separate one.
void MaterialLibrary::Clear() { materials().clear(); }

} // namespace engine
