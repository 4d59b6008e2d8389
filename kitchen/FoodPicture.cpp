/*
 * Handles the two independent sides of a food object's look: the texture on its material and
 * whether its mesh renders. Set and Name deal with the texture, Show and Shows with the mesh. A
 * null object or a missing component is accepted throughout.
 */
#include "kitchen/FoodPicture.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureLibrary.h"

namespace {
constexpr const char* kFolder = "Textures/food/";
}

// Category "desserts" with "food-desserts-1-Cake" gives
// "Textures/food/desserts/food-desserts-1-Cake".
std::string FoodPicture::Path(const std::string& category, const std::string& id) {
    return kFolder + category + "/" + id;
}

void FoodPicture::Set(engine::GameObject* object, const std::string& path) {
    auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    // A renderer without a material gets a new one, so there is something to hold the texture.
    if (!renderer->material()) renderer->SetMaterial(std::make_shared<engine::Material>());
    renderer->material()->mainTexture = engine::TextureLibrary::Load(path);
}

// Empty when the renderer, material or texture is missing, so callers must treat empty as no known
// picture.
std::string FoodPicture::Name(const engine::GameObject* object) {
    auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer || !renderer->sharedMaterial() || !renderer->sharedMaterial()->mainTexture) return {};
    return renderer->sharedMaterial()->mainTexture->name();
}

// Looks only at the mesh, so a food whose texture is missing still counts as showing.
bool FoodPicture::Shows(const engine::GameObject* object) {
    const auto* mesh = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    return mesh && mesh->enabled();
}

void FoodPicture::Show(engine::GameObject* object, bool on) {
    if (auto* mesh = object ? object->GetComponent<engine::MeshRenderer>() : nullptr) mesh->SetEnabled(on);
}
