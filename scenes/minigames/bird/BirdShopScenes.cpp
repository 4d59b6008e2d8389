/*
 * Builds the bird game's shop, its candy screen and its opening screen, each as a camera and one
 * object whose components do the rest. The two shop screens are also given named textures through
 * public fields.
 */
#include <memory>

#include "engine/gfx/Texture2D.h"
#include "minigames/action/bird/ResetPrefs.h"
#include "minigames/action/bird/Shop.h"
#include "minigames/action/bird/ShopMenu.h"
#include "minigames/action/bird/splash.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/bird/BirdMenuScenes.h"

using engine::GameObject;

namespace {
// Each call makes a new 64 by 64 texture and sets nothing but its name, so two screens asking for
// "back_button" get separate objects.
std::shared_ptr<engine::Texture2D> Texture(const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(64, 64);
    texture->SetName(name);
    return texture;
}
} // namespace

void BuildBirdShopScene() {
    SceneKit::MainCamera();
    GameObject::Create("Shop")->AddComponent<Shop>().back_button = Texture("back_button");
}

void BuildBirdShopMenuScene() {
    SceneKit::MainCamera();
    auto& menu = GameObject::Create("ShopMenu")->AddComponent<ShopMenu>();
    menu.Candy = Texture("Candy");
    menu.back = Texture("back");
    menu.back_button = Texture("back_button");
}

void BuildBirdSplashScene() {
    SceneKit::MainCamera();
    GameObject* opening = GameObject::Create("Splash");
    opening->AddComponent<ResetPrefs>();
    opening->AddComponent<splash>();
}
