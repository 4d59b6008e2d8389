/*
 * Draws two buttons at each GUI pass, with positions taken from the current screen size and button
 * sizes fixed in pixels; a press or the back key loads another scene.
 */
#include "minigames/action/bird/Shop.h"

#include "base/SceneIndex.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISkin.h"

namespace {
constexpr const char* kCandies = "Candies";
} // namespace

void Shop::Start() { skin = engine::GUISkin::Load(kSkin); }

void Shop::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdMenu));
}

void Shop::OnGUI() {
    engine::GUI::skin = skin;
    const float w = static_cast<float>(engine::Application::screenWidth());
    const float h = static_cast<float>(engine::Application::screenHeight());
    // Subtracting half the size centres the button on its point: on a 1080 x 1920 screen it starts
    // at (90, 410), centred on (540, 480).
    if (engine::GUI::Button({w * 0.5f - 450, h * 0.25f - 70, 900, 140}, kCandies))
        engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kShopMenu));
    if (engine::GUI::Button({w * 0.5f - 75, h * 0.7f - 70, 150, 140}, back_button))
        engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdMenu));
}
