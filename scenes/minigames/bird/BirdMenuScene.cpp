/*
 * Builds the bird game's menu: a camera, a title and a column of four buttons. The exit prompt is
 * made first, under the templates object, because each menu button's script is handed a pointer to
 * it. Presses are left to the attached scripts, which carry a scene name or a quit flag as plain
 * fields.
 */
#include <tuple>

#include "base/SceneIndex.h"
#include "minigames/action/bird/ExitScript.h"
#include "minigames/action/bird/OnClickScript.h"
#include "scenes/minigames/MiniGameKit.h"
#include "scenes/minigames/bird/BirdKit.h"
#include "scenes/minigames/bird/BirdMenuScenes.h"

using engine::GameObject;

namespace {
constexpr engine::Vector2 kButton{3, 1}, kPromptButton{1.5f, 0.8f};

// The exit prompt, copied in front of the menu when it opens.
GameObject* ExitPrompt(GameObject* templates) {
    GameObject* prompt = BirdKit::SpriteObject("ExitObject", templates, {0, 0, 0}, 4.f);
    BirdKit::Text("Question", prompt, {0, 1, -0.1f}, "Back to the house?");
    // The brace list needs one type for both entries, so each x must stay a float: writing -1 for
    // -1.f would give the two tuples different types and stop the compile.
    for (const auto& [name, no, x] : {std::tuple{"ExitYes", false, -1.f}, std::tuple{"ExitNo", true, 1.f}}) {
        GameObject* button = GameObject::Create(name, prompt);
        button->transform().SetLocalPosition({x, -0.8f, -0.1f});
        auto& script = button->AddComponent<ExitScript>();
        script.BoolNo = no;
        BirdKit::MakeButton(script, kPromptButton);
    }
    return prompt;
}
} // namespace

void BuildBirdMenuScene() {
    MiniGameKit::OrthographicCamera(BirdKit::kCameraHalfHeight);
    GameObject* prompt = ExitPrompt(MiniGameKit::Templates());
    BirdKit::SpriteObject("Title", nullptr, {0, 3.2f, 0}, 2.f);
    struct Entry {
        const char* name;
        int scene;
        bool quit;
        float y;
    };
    for (const Entry& e : {Entry{"PlayButton", SceneIndex::kBirdPlay, false, 1.f}, Entry{"BirdsButton", SceneIndex::kBirds, false, -0.4f},
                           Entry{"ShopButton", SceneIndex::kShop, false, -1.8f}, Entry{"QuitButton", -1, true, -3.2f}}) {
        GameObject* button = GameObject::Create(e.name);
        button->transform().SetPosition({0, e.y, 0});
        auto& script = button->AddComponent<OnClickScript>();
        // The quit entry's scene is -1, which names no scene, so NameOf is skipped for it and its
        // Level is empty.
        script.Level = e.quit ? "" : SceneIndex::NameOf(e.scene);
        script.isQuit = e.quit;
        script.ExitObject = prompt;
        BirdKit::MakeButton(script, kButton);
    }
}
