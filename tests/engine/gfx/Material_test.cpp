/*
 * Covers materials from file to renderer. MaterialLibrary reads a JSON file, fetches its texture
 * and hands out one shared Material for each path, logging what is missing or malformed. Renderers
 * can share a material, and asking one for its own makes a private copy on first use. The file
 * tests write their input into the temporary folder of PictureFolderTest, while the renderer tests
 * build their objects in code.
 */
#include "engine/gfx/Material.h"
#include "engine/gfx/MaterialLibrary.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureLibrary.h"
#include "engine/core/GameObject.h"
#include "PictureFolder.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::GameObject;
using engine::Log;
using engine::Material;
using engine::MaterialLibrary;
using engine::MeshRenderer;
using engine::Texture2D;
using engine::TextureLibrary;
using engine::Vector2;

namespace {

class MaterialTest : public PictureFolderTest {};

TEST_F(MaterialTest, LoadsAMaterialFileWithItsTexture) {
    Write("Textures/back.png", Png(2, 2, Color::green()));
    Write("Materials/BackStandard.json", R"({"mainTexture": "Textures/back", "color": [1, 0.5, 0, 1],
        "mainTextureOffset": [0, 0.25], "mainTextureScale": [2, 1], "shader": "Unlit/Texture"})");
    const auto m = MaterialLibrary::Load("Materials/BackStandard");
    // The path is given without its extension, and the material is named after the last part of
    // it.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), "BackStandard");
    ASSERT_NE(m->mainTexture, nullptr);
    EXPECT_EQ(m->mainTexture->name(), "back");
    EXPECT_EQ(m->color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m->mainTextureOffset, Vector2(0, 0.25f));
    EXPECT_EQ(m->mainTextureScale, Vector2(2, 1));
    EXPECT_EQ(m->shader, "Unlit/Texture");
    // The second load returns the same object, so a change made to a loaded material is seen by
    // everyone who loads that path.
    EXPECT_EQ(MaterialLibrary::Load("Materials/BackStandard"), m);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(MaterialTest, MissingOrBadMaterialsAreLogged) {
    EXPECT_EQ(MaterialLibrary::Load("Potions"), nullptr);
    EXPECT_EQ(MaterialLibrary::Load("Potions"), nullptr);
    // The miss is remembered: two failed loads leave one line.
    EXPECT_EQ(Log::Count("material missing: Potions"), 1u);

    // Three separate faults: a colour that is text, a scale with three numbers and a texture with
    // no file. Each is logged and leaves its field at the default, and the material is still
    // returned. Text that is not JSON, further down, gives no material at all.
    Write("Odd.json", R"({"color": "red", "mainTextureScale": [1, 2, 3], "mainTexture": "Textures/none"})");
    const auto odd = MaterialLibrary::Load("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->color, Color::white());
    EXPECT_EQ(odd->mainTextureScale, Vector2(1, 1));
    EXPECT_EQ(odd->mainTexture, nullptr);
    EXPECT_TRUE(Log::Contains("material malformed: Odd: color"));
    EXPECT_TRUE(Log::Contains("material malformed: Odd: mainTextureScale"));
    EXPECT_TRUE(Log::Contains("texture missing: Textures/none"));

    Write("Broken.json", "{ not json");
    EXPECT_EQ(MaterialLibrary::Load("Broken"), nullptr);
    EXPECT_TRUE(Log::Contains("resource malformed: Broken.json"));
}

// Plates share one material; each shows its own food picture.
TEST_F(MaterialTest, ARenderersOwnMaterialIsACopyOfTheSharedOne) {
    auto plate = std::make_shared<Material>("Plate");
    auto cake = std::make_shared<Texture2D>(1, 1);
    cake->SetName("food-desserts-1-Cake");
    GameObject* first = GameObject::Create("Plate1");
    GameObject* second = GameObject::Create("Plate2");
    auto& a = first->AddComponent<MeshRenderer>();
    auto& b = second->AddComponent<MeshRenderer>();
    a.SetSharedMaterial(plate);
    b.SetSharedMaterial(plate);

    // The first call to material() copies the plate and puts the copy in the shared slot of this
    // renderer, so the cake lands on the copy. The plate and the second renderer stay without a
    // texture.
    a.material()->mainTexture = cake;
    EXPECT_EQ(a.material()->mainTexture->name(), "food-desserts-1-Cake");
    EXPECT_EQ(a.material(), a.sharedMaterial());  // made once, then kept
    EXPECT_EQ(plate->mainTexture, nullptr);
    EXPECT_EQ(b.material()->mainTexture, nullptr);

    // A copy of the plate gets a material of its own too.
    GameObject* copy = GameObject::Instantiate(*first);
    auto* c = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->material(), a.material());
    // The copy starts from the first plate's current look, cake included, but holds the very same
    // texture; just the material around it is new.
    EXPECT_EQ(c->material()->mainTexture, cake);
    c->material()->color = Color::red();
    EXPECT_EQ(a.material()->color, Color::white());

    MeshRenderer& bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    // Without a shared material there is nothing to copy, so callers must be ready for null.
    EXPECT_EQ(bare.material(), nullptr);
}

TEST_F(MaterialTest, ARendererIsVisibleWhenOnAndItsObjectShown) {
    GameObject* parent = GameObject::Create("Shelf");
    GameObject* slot = GameObject::Create("Slot", parent);
    auto& r = slot->AddComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(r.isVisible());
    r.SetEnabled(false);
    EXPECT_FALSE(r.isVisible());
    r.SetEnabled(true);
    parent->SetActive(false);
    EXPECT_FALSE(r.isVisible());
    // Hiding the parent does not touch the renderer's own switch, so it can be seen again once the
    // parent is shown.
    EXPECT_TRUE(r.enabled());
}

} // namespace
