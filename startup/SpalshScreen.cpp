/*
 * Opens the house on a timer and lets input cut the wait short. Start queues loadMenuLevel by its
 * string name, which the method table lists, and Update checks touch and back key on each frame.
 */
#include "startup/SpalshScreen.h"

#include "base/SceneIndex.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/util/Tween.h"

using engine::Input;
using engine::SceneManager;

namespace {
constexpr float kFadeSeconds = 1.f;
} // namespace

void SpalshScreen::Start() {
    Invoke("loadMenuLevel", 2.f);
    if (logo)
        if (auto* g = logo->GetComponent<engine::Graphic>()) {
            // The logo is made transparent before the tween begins. The fade takes one second, so
            // it ends halfway through the two-second wait.
            g->color.a = 0.f;
            engine::Tween::Value(gameObject(), 0.f, 1.f, kFadeSeconds, [g](float a) { g->color.a = a; });
        }
    engine::Application::SetNeverSleep(true);
}

void SpalshScreen::Update() {
    if (Input::GetMouseButton(0)) SceneManager::LoadScene(SceneIndex::kHouse);
    if (Input::GetKey(engine::KeyCode::Escape)) SceneManager::LoadScene(SceneIndex::kMatchThree);
}

void SpalshScreen::loadMenuLevel() { SceneManager::LoadScene(SceneIndex::kHouse); }

const engine::MethodTable& SpalshScreen::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<SpalshScreen>().Add("loadMenuLevel", &SpalshScreen::loadMenuLevel);
    return table;
}
