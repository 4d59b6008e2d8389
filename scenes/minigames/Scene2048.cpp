#include "scenes/minigames/Scene2048.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/g2048/GameManager2048.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::GameObject;

namespace {
// A tile of value v shows 2^(v+1); a 4 x 4 board reaches value 16.
constexpr int kTileValues = 17;
// The board is 4 units wide; the camera shows a little more than that.
constexpr float kCameraHalfHeight = 4.f;
} // namespace

void BuildScene2048() {
    engine::Camera* camera = SceneKit::MainCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraHalfHeight);
    GameObject* gridCanvas = GameObject::Create("GridCanvas");
    MiniGameKit::Sound(Grid::kMoveSound, MiniGameKit::Clip("Swipe"));

    GameObject* manager = GameObject::Create(GameManager2048::kObject);
    auto& game = manager->AddComponent<GameManager2048>();
    game.MainCamera = &camera->gameObject();
    game.GridCanvas = gridCanvas;
    for (int v = 0; v < kTileValues; ++v) game.TileSprites.push_back(MiniGameKit::Picture(std::to_string(2 << v)));

    GameObject* canvas = SceneKit::Canvas("Canvas");
    game.Novcici = SceneKit::Label("Novcici", canvas, {300, 850}, "0");
    MiniGameKit::Bound(canvas, {-350, 850}, manager, "GoToMain");

    // Game over: a new board, the way home, or an advert.
    game.GameOverPanel = MiniGameKit::Panel("GameOverPanel", canvas);
    MiniGameKit::Bound(game.GameOverPanel, {0, 200}, manager, "ResetLevel");
    MiniGameKit::Bound(game.GameOverPanel, {0, 0}, manager, "GoToMain");
    MiniGameKit::Bound(game.GameOverPanel, {0, -200}, manager, "ZoviReklamu");

    // The double-coins offer; after the thanks the new board is there.
    const auto offer = MiniGameKit::DoubleCoinsOffer(canvas, manager, "gledajVideoZaDupliCoins", game.GameOverPanel, nullptr);
    game.WatchVideo = offer.watchVideo;
    game.AreYouSure = offer.areYouSure;
    game.ThanksForWatching = offer.thanks;

    MiniGameKit::AddHappiness();
}
