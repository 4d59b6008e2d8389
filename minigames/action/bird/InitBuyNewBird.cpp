/*
 * Builds the shop's tiles from the stored unlock flags. Start fits the background, marks bird 0 as
 * owned and calls Build; setting osvezi makes Update call Build again. Build only adds tiles and
 * overwrites the references in the static list, so Clear has to run before a rebuild, while the
 * list still points to the old tiles.
 */
#include "minigames/action/bird/InitBuyNewBird.h"

#include <string>

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"

using engine::PlayerPrefs;

namespace {
// Indexed by bird number. The tile text and Price both read this table, so they agree.
constexpr int kPrices[InitBuyNewBird::kBirds] = {0, 5, 30, 100, 120, 150};
constexpr float kTopY = 3.f, kTileStep = 1.18f, kTileZ = -1.5f, kScreenY = 0.2f;
} // namespace

int InitBuyNewBird::Price(const std::string& bird) {
    // Compares text, not numbers: "3" gives 100, but "03" gives 0.
    for (int i = 0; i < kBirds; ++i)
        if (bird == std::to_string(i)) return kPrices[i];
    return 0;
}

void InitBuyNewBird::Start() {
    FillBackground();
    // The list is static and may still hold references from an earlier visit.
    birds = {};
    // Must come before Build, which reads this flag to choose the tile.
    PlayerPrefs::SetInt(PrefKeys::kBirdUnlockedPrefix + std::string("0"), 1);
    Build();
}

void InitBuyNewBird::FillBackground() const {
    engine::GameObject* background = engine::GameObject::FindWithTag(kBackground);
    const engine::Camera* camera = engine::Camera::main();
    auto* renderer = background ? background->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite || !camera) return;
    const engine::Rect size = renderer->sprite->bounds();
    // The orthographic size is half the view's height. With size 5 the view is 10 high, and on an
    // 800 x 400 screen 20 wide, so a 4 x 5 sprite is scaled by 5 and 2.
    const float view = 2.f * camera->orthographicSize();
    const float screen = static_cast<float>(engine::Application::screenWidth()) / static_cast<float>(engine::Application::screenHeight());
    background->transform().SetLocalScale({view * screen / size.width, view / size.height, 1});
}

void InitBuyNewBird::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        engine::SceneManager::LoadScene(SceneIndex::NameOf(SceneIndex::kBirdMenu));
    if (osvezi) {
        osvezi = false;
        Build();
    }
}

void InitBuyNewBird::Build() {
    const engine::Camera* camera = engine::Camera::main();
    // The world x of the screen's middle, shared by the whole column; without a camera it is 0.
    const float x = camera ? camera->ScreenToWorldPoint({static_cast<float>(engine::Application::screenWidth()) * 0.5f, kScreenY, 0}).x : 0.f;
    const auto* cubeRenderer = Cube ? Cube->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    // The locked tile's height spaces both kinds of tile, so the rows stay even.
    const float h = cubeRenderer ? cubeRenderer->bounds().size().y : 0.f;
    const std::shared_ptr<engine::Sprite>* pictures[kBirds] = {&birdGfx0, &birdGfx1, &birdGfx2, &birdGfx3, &birdGfx4, &birdGfx5};
    for (int i = 0; i < kBirds; ++i) {
        const std::string key = PrefKeys::kBirdUnlockedPrefix + std::to_string(i);
        const int r = PlayerPrefs::GetInt(key, 0);
        engine::Log::Info(key + "=" + std::to_string(r));
        // A missing flag reads as 0 and so means locked.
        engine::GameObject* templ = r < 1 ? Cube : TransO;
        if (!templ) continue;
        tmp = engine::GameObject::Instantiate(*templ, birdParent);
        tmp->transform().SetRotation(engine::Quaternion::identity());
        // The tile's children tell its kind: one with a "Value" child gets the price, otherwise
        // the bird's picture is filled in.
        if (engine::GameObject* value = tmp->FindChild(kValue)) {
            if (auto* text = value->GetComponent<engine::TextMesh>()) text->text = std::to_string(kPrices[i]);
        } else if (engine::GameObject* sprite = tmp->FindChild(kBirdSprite)) {
            if (auto* renderer = sprite->GetComponent<engine::SpriteRenderer>()) renderer->sprite = *pictures[i];
        }
        // The bird's number as text, the form that Price looks up.
        tmp->SetName(std::to_string(i));
        birds[static_cast<std::size_t>(i)] = tmp;
        // With h = 1 the first three tiles sit at 3, 1.82 and 0.64: each step is 1.18 heights,
        // which leaves a small gap.
        tmp->transform().SetPosition({x, kTopY - kTileStep * static_cast<float>(i) * h, kTileZ});
    }
}

void InitBuyNewBird::Clear() {
    for (const engine::ObjectRef& tile : birds)
        if (engine::GameObject* o = tile.get()) engine::GameObject::Destroy(o);
}
