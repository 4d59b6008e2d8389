/*
 * Alternates between spawning and waiting until the game ends. Each Update shows the coin count,
 * spawns the object the mode asks for when its flag is up, then checks the level timer. The spawn
 * methods lower their flag and start a routine that raises it again after a pause, which paces the
 * spawning. Speed, interval, level, game-over state and coins are static and outlive the scene, so
 * Awake has to set them afresh before the first Update.
 */
#include "minigames/arcade/maze/GameController1.h"

#include <string>

#include "base/Currency.h"
#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodArg.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMesh.h"
#include "engine/util/Random.h"
#include "minigames/arcade/hub/GameOverPattern.h"

using engine::PlayerPrefs;
using engine::Random;

namespace {
constexpr const char* kEnemyBallName = "enemyBall";
constexpr const char* kLogInterval = "cloneInterval: ";
constexpr float kStartSpeed = 1.2f, kSpeedStep = 0.6f;
constexpr float kStartInterval = 1.f, kIntervalStep = 0.18f, kShortestInterval = 0.3f;
constexpr float kBallInterval = 0.35f;
constexpr float kSpawnY = 0.5f, kSpawnZ = 7.f;
constexpr float kMazeSpread = 1.f, kBallSpread = 3.2f;
// One draw from this range is added to the ball's x and z scale, so most of the range makes it
// smaller.
constexpr float kBallShrink = -0.4f, kBallGrow = 0.1f;
} // namespace

// The present CoinsNumber is the fallback when no coins are stored yet. Both spawn flags start
// raised so that the first Update spawns without a pause.
void GameController1::Awake() {
    CoinsNumber = PlayerPrefs::GetInt(PrefKeys::kCircleCoins, CoinsNumber);
    GameOverPattern::Hide({gameOverPlane});
    Tint(1, 1, 1);
    gameMode = PlayerPrefs::GetInt(PrefKeys::kGameMode, 0);
    createMaze = createEnemyBall = true;
    currentLevel = 1;
    levelPassedTime = levelStartTime = 0.f;
    moveSpeed = kStartSpeed;
    cloneInterval = kStartInterval;
    gameOver = gameOverFlag = false;
}

// Channels run from 0 to 1. Without a background, renderer or material the call does nothing.
void GameController1::Tint(float red, float green, float blue) {
    auto* renderer = mainBackground ? mainBackground->GetComponent<engine::Renderer>() : nullptr;
    if (renderer && renderer->material()) renderer->material()->color = engine::Color(red, green, blue, 1);
}

void GameController1::Update() {
    engine::Log::Info(std::to_string(CoinsNumber));
    if (auto* text = CoinsText ? CoinsText->GetComponent<engine::TextMesh>() : nullptr) text->text = std::to_string(CoinsNumber);
    if (gameOver) {
        // gameOverFlag lets the sound and the panel start once, although gameOver stays set in
        // later frames. The return below also stops spawning and levelling.
        if (!gameOverFlag) {
            gameOverFlag = true;
            playSfx(gameoverSfx);
            GameOverPattern::Show(gameOverPlane);
        }
        return;
    }
    // Mode 0 spawns maze pieces; any other value spawns balls.
    if (gameMode == 0 && createMaze)
        cloneMaze();
    else if (gameMode != 0 && createEnemyBall)
        cloneEnemyBall();
    modifyLevelDifficulty();
}

void GameController1::cloneMaze() {
    // Lowered before the wait begins; otherwise Update would spawn a piece in each frame.
    createMaze = false;
    startPoint = {Random::Range(-kMazeSpread, kMazeSpread), kSpawnY, kSpawnZ};
    // The upper bound of the integer draw is excluded, so size() gives a valid index. An empty
    // list or a null entry skips this piece, but the wait below still starts and a new draw
    // follows.
    if (!maze.empty())
        if (engine::GameObject* piece = maze[static_cast<std::size_t>(Random::Range(0, static_cast<int>(maze.size())))]) {
            engine::GameObject* copy = engine::GameObject::Instantiate(*piece);
            copy->transform().SetPosition(startPoint);
            copy->transform().SetRotation({});
            copy->SetActive(true);
        }
    // The interval is read now, so a level gained during this wait counts from the next one on.
    StartCoroutine(MazeDueAfter(cloneInterval));
}

void GameController1::cloneEnemyBall() {
    createEnemyBall = false;
    startPoint = {Random::Range(-kBallSpread, kBallSpread), kSpawnY, kSpawnZ};
    if (enemyBall) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*enemyBall);
        copy->SetName(kEnemyBallName);
        copy->transform().SetPosition(startPoint);
        copy->transform().SetRotation({});
        const float r = Random::Range(kBallShrink, kBallGrow);
        const engine::Vector3 s = copy->transform().localScale();
        // The same r goes to x and z, and the height stays. With a scale of 1, r = -0.4 gives 0.6
        // and r = 0.1 gives 1.1.
        copy->transform().SetLocalScale({s.x + r, s.y, s.z + r});
        copy->SetActive(true);
    }
    // This pause is fixed, so rising levels do not speed up the balls' arrival.
    StartCoroutine(BallDueAfter(kBallInterval));
}

engine::Routine GameController1::MazeDueAfter(float seconds) {
    co_await engine::Seconds(seconds);
    createMaze = true;
}

engine::Routine GameController1::BallDueAfter(float seconds) {
    co_await engine::Seconds(seconds);
    createEnemyBall = true;
}

// Raises at most one level per call. levelStartTime moves by levelJump rather than to the present
// time, so a late frame does not shift later levels: with 10 seconds per level, level 2 comes just
// after 10 s and level 10 just after 90 s.
void GameController1::modifyLevelDifficulty() {
    levelPassedTime = engine::Time::timeSinceLevelLoad();
    if (levelPassedTime <= levelStartTime + levelJump || currentLevel > kTopLevel - 1) return;
    ++currentLevel;
    CoinsNumber = Currency::Add(CoinsNumber, kCoinsPerLevel);
    PlayerPrefs::SetInt(PrefKeys::kCircleCoins, CoinsNumber);
    engine::Log::Info(std::to_string(CoinsNumber));
    playSfx(levelAdvanceSfx);
    moveSpeed += kSpeedStep;
    cloneInterval -= kIntervalStep;
    engine::Log::Info(kLogInterval + engine::FloatToText(cloneInterval));
    // The floor is first needed at level 5, where 1 - 4 * 0.18 = 0.28 becomes 0.3; it holds the
    // interval there for the levels above.
    if (cloneInterval < kShortestInterval) cloneInterval = kShortestInterval;
    levelStartTime += levelJump;
    // The cast keeps the division in floating point. Level 2 gives 0.8, a light red; level 10
    // gives 0, pure red.
    const float fade = 1.f - static_cast<float>(currentLevel) / kTopLevel;
    Tint(1, fade, fade);
}

// Both effects share the one audio source of this object. A missing source or clip leaves the call
// silent.
void GameController1::playSfx(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !clip) return;
    source->SetClip(clip);
    if (!source->isPlaying()) source->Play();
}

void GameController1::processGameover() { GameOverPattern::Show(gameOverPlane); }

void GameController1::ExitToMenu() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

const engine::MethodTable& GameController1::Methods() const {
    // Built at the first call on top of the base class's entries, then shared by all instances.
    static const engine::MethodTable table = engine::MethodTable::Of<GameController1>(Behaviour::Methods())
                                                 .Add("processGameover", &GameController1::processGameover)
                                                 .Add("ExitToMenu", &GameController1::ExitToMenu);
    return table;
}
