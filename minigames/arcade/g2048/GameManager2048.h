#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "host/ads/VideoRewards.h"
#include "minigames/arcade/g2048/Grid.h"

namespace engine {
class Sprite;
class Text;
}

// 2048's scene behaviour, on "GameManager": reads the arrow keys, "r" and swipes, pushes
// the board, and when no direction can change it any more offers double coins for a
// rewarded video (the watch-video panel while one is ready, else the game-over panel).
//
// Log line: "Pozvao panel" when a stuck board opens the game-over choice.
class GameManager2048 : public engine::Behaviour {
public:
    static constexpr const char* kObject = VideoRewards::k2048Receiver;
    static constexpr int Size = 4;
    // Swipes shorter than this many pixels are ignored.
    static constexpr float MinSwipeDistance = 10.f;

    std::vector<std::shared_ptr<engine::Sprite>> TileSprites;
    engine::GameObject* MainCamera = nullptr;
    engine::GameObject* GridCanvas = nullptr;
    engine::Vector2 _touchStartPosition{};
    std::unique_ptr<Grid> _grid;
    engine::GameObject* GameOverPanel = nullptr;
    engine::GameObject* WatchVideo = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* ThanksForWatching = nullptr;
    engine::Text* Novcici = nullptr;
    bool pozvanPanel = false;

    GameManager2048() = default;
    GameManager2048(const GameManager2048&) = delete;

    void Start() override;
    void Update() override;

    void ZoviPanel();
    void gledajVideoZaDupliCoins();
    engine::Routine izbaciPanel();
    void Odgledano();
    void ZoviReklamu();
    void ResetLevel();
    void GoToMain();

    // The direction of a swipe from start to end, if it is one.
    static bool SwipeDirection(engine::Vector2 difference, Direction& direction);

    const engine::MethodTable& Methods() const override;

private:
    void Play(Direction direction);
    void ReadKeys();
    void ReadTouch();
};
