#pragma once
#include <memory>
#include <string>

namespace engine {

class Material;

// Materials by path, like the pictures: Load("Materials/BackStandard") reads
// "<path>.json" under the read-only folder once and hands out the same material from
// then on (shared: a change reaches everything that uses it; a renderer's material()
// makes its own copy). The material is named after the file. The file is an object:
//
//   {"mainTexture": "Textures/back", "color": [1, 1, 1, 1],
//    "mainTextureOffset": [0, 0], "mainTextureScale": [1, 1], "shader": "Unlit/Texture"}
//
// every key optional; the texture is looked up through TextureLibrary.
//
// A missing material gives nullptr and logs "material missing: <path>" once; a key of the
// wrong shape logs "material malformed: <path>: <key>" and keeps its default; a file that
// is not JSON is logged by Resources and gives nullptr. Code can register a material under
// a path; the engine empties the library on each reset.
class MaterialLibrary {
public:
    static std::shared_ptr<Material> Load(const std::string& path);
    // Replaces what the path gave; nullptr forgets the path.
    static void Register(const std::string& path, std::shared_ptr<Material> material);
    static void Clear();

private:
    MaterialLibrary() = delete;
};

} // namespace engine
