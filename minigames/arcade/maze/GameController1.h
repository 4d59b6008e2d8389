#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
}

// The maze-dodge controller (no scene of the game opens it): it spawns maze pieces, or
// enemy balls when the preference "GameMode" says so, ahead of the player at a falling
// interval, goes up a level every `levelJump` seconds up to level 10, tinting the
// background redder and paying 10 coins a level into the colour circle's "CircleCoins".
// Its game-over display shows when something sets `gameOver`.
//
// Log lines: the coins, every frame and at each level; "cloneInterval: <seconds>" at each
// level.
class GameController1 : public engine::Behaviour {
public:
    static constexpr int kTopLevel = 10;
    static constexpr int kCoinsPerLevel = 10;

    float levelJump = 10.f;
    engine::Vector3 startPoint{};
    float levelPassedTime = 0.f;
    float levelStartTime = 0.f;
    bool gameOverFlag = false;
    std::shared_ptr<engine::AudioClip> levelAdvanceSfx, gameoverSfx;
    // A spawn is due.
    bool createMaze = false;
    bool createEnemyBall = false;
    std::vector<engine::GameObject*> maze;
    engine::GameObject* enemyBall = nullptr;
    engine::GameObject* gameOverPlane = nullptr;
    engine::GameObject* mainBackground = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* CoinsText = nullptr;

    static inline int gameMode = 0;
    static inline float moveSpeed = 1.2f;
    static inline float cloneInterval = 1.f;
    static inline int currentLevel = 1;
    static inline bool gameOver = false;
    static inline int CoinsNumber = 0;

    void Awake() override;
    void Update() override;

    void cloneMaze();
    void cloneEnemyBall();
    void modifyLevelDifficulty();
    void playSfx(const std::shared_ptr<engine::AudioClip>& clip);
    void processGameover();
    void ExitToMenu();

    const engine::MethodTable& Methods() const override;

private:
    void Tint(float red, float green, float blue);
    engine::Routine MazeDueAfter(float seconds);
    engine::Routine BallDueAfter(float seconds);
};
