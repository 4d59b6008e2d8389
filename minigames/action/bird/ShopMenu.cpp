/*
 * Draws the candy screen at each GUI pass from the current screen size and the stored balance, so
 * a change in either shows in the next pass.
 */
#include "minigames/action/bird/ShopMenu.h"

#include <string>

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISkin.h"

using engine::GUI;

namespace {
constexpr const char* kMenu = "MENU";
constexpr float kCandyRows[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
} // namespace

void ShopMenu::Start() {
    skin = engine::GUISkin::Load(kSkin);
    // Only a stored 1 counts as true; a missing entry reads as 0.
    kupljen1 = engine::PlayerPrefs::GetInt(PrefKeys::kKupljen1, 0) == 1;
    kupljen2 = engine::PlayerPrefs::GetInt(PrefKeys::kKupljen2, 0) == 1;
}

void ShopMenu::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kShop));
}

void ShopMenu::OnGUI() {
    GUI::skin = skin;
    const float w = static_cast<float>(engine::Application::screenWidth());
    const float h = static_cast<float>(engine::Application::screenHeight());
    GUI::Box({w * 0.5f - 195, h * 0.07f, 390, 770}, kMenu);
    // The balance and the candies are shown; pressing them does nothing.
    GUI::Button({w * 0.6f - 150, h * 0.2f - 70, 300, 70}, std::to_string(engine::PlayerPrefs::GetInt(PrefKeys::kScoreCandy, 0)));
    // Each row is 70 high and ends at its fraction of the height: with h = 1000 the first covers
    // 130 to 200, the next 230 to 300, the last 630 to 700.
    for (float f : kCandyRows) GUI::Button({w * 0.5f - 150, h * f - 70, 300, 70}, Candy);
    if (GUI::Button({w * 0.5f - 75, h * 0.85f - 70, 150, 70}, back_button))
        engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdMenu));
}
