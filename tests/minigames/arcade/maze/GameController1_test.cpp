/*
 * Runs the maze controller in a small hand-built scene, lets simulated time pass and then checks
 * the level, the spawn interval, the speed, the coins and the spawned objects. Build wires the
 * controller to its objects and chooses the mode. Level, interval, speed, coin count and game-over
 * flag are static, so the tests read them from the class, and one test ends the game by setting
 * the flag itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMesh.h"
#include "minigames/arcade/maze/GameController1.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// A scene for the controller: two maze pieces and an enemy ball as hidden templates, the
// background, the game-over plane and the coins text.
class MazeDodge : public testkit::EngineTest {
protected:
    void Build(int gameMode = 0) {
        // The mode comes from the preferences, so it is stored before the scene is built. With 0
        // the key is left untouched.
        if (gameMode) PlayerPrefs::SetInt(PrefKeys::kGameMode, gameMode);
        engine::Engine::Get().BuildDeferred([&] {
            GameObject* templates = GameObject::Create("Templates");
            // The spawned pieces are copies of the objects below this one. Under an inactive
            // parent the templates are out of play, and Spawned passes over them.
            templates->SetActive(false);
            GameObject* background = GameObject::Create("Background");
            background->AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
            GameObject* controller = GameObject::Create("GameController1");
            // Keeps the play log to the sounds the controller starts itself, since a test checks
            // the log's length.
            controller->AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
            game = &controller->AddComponent<GameController1>();
            game->maze = {GameObject::Create("MazeA", templates), GameObject::Create("MazeB", templates)};
            game->enemyBall = GameObject::Create("Ball", templates);
            game->gameOverPlane = GameObject::Create("GameOverPlane");
            game->mainBackground = background;
            game->CoinsText = GameObject::Create("CoinsText");
            game->CoinsText->AddComponent<engine::TextMesh>();
            game->levelAdvanceSfx = engine::AudioClip::Silent("LevelUp", 0.5f);
            game->gameoverSfx = engine::AudioClip::Silent("GameOver", 0.5f);
        });
    }
    engine::Color Background() { return game->mainBackground->GetComponent<engine::Renderer>()->material()->color; }
    int Spawned(const std::string& name) {
        int n = 0;
        // Compares only the start of the name, so copies of MazeA and MazeB both count as Maze.
        for (GameObject* o : engine::AllSceneObjects(false)) n += o->name().rfind(name, 0) == 0;
        return n;
    }
    GameController1* game = nullptr;
};

TEST_F(MazeDodge, EachLevelShortensTheIntervalUntilItHoldsAtAThirdOfASecond) {
    PlayerPrefs::SetInt(PrefKeys::kCircleCoins, 5);
    Build();
    EXPECT_EQ(Background(), engine::Color(1, 1, 1, 1));
    // Each level takes 0.18 off. Level 5 would come to 1 - 4 x 0.18 = 0.28, so the floor of 0.3
    // holds from there on.
    const float expected[] = {1.f, 0.82f, 0.64f, 0.46f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    Seconds(0.5);  // a level lasts until just after its 10 s
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(GameController1::currentLevel, level);
        EXPECT_NEAR(GameController1::cloneInterval, expected[level - 1], 1e-5f);
        EXPECT_NEAR(GameController1::moveSpeed, 1.2f + 0.6f * static_cast<float>(level - 1), 1e-4f);
        // Each level gained pays ten coins: level 10 stands at 5 + 9 x 10 = 95.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCircleCoins), 5 + 10 * (level - 1));
        Seconds(10);
    }
    // Level 10 is red, and the top.
    EXPECT_EQ(Background(), engine::Color(1, 0, 0, 1));
    // Three more level lengths pass at the top without a further level or payment.
    Seconds(30);
    EXPECT_EQ(GameController1::currentLevel, 10);
    EXPECT_EQ(GameController1::CoinsNumber, 95);
    EXPECT_EQ(game->CoinsText->GetComponent<engine::TextMesh>()->text, "95");
}

TEST_F(MazeDodge, MazePiecesComeAtTheIntervalAndEnemyBallsInTheOtherMode) {
    Build();
    Seconds(5.2);
    // Pieces are due at 0, 1, 2, 3, 4 and 5 seconds; the extra 0.2 leaves room for the last one.
    EXPECT_EQ(Spawned("Maze"), 6);  // a second apart, each in the frame after it is due
    for (GameObject* o : engine::AllSceneObjects(false))
        if (o->name().rfind("Maze", 0) == 0) {
            EXPECT_LE(std::abs(o->transform().position().x), 1.f);
            EXPECT_EQ(o->transform().position().z, 7.f);
        }
    // Removes the objects of the first game, whose pieces would otherwise be counted in the
    // second.
    engine::Engine::Get().Reset();
    Build(1);
    Seconds(1.0);
    EXPECT_EQ(Spawned("Maze"), 0);
    // Due at 0, 0.35 and 0.7 seconds; the next would come at 1.05.
    EXPECT_EQ(Spawned("enemyBall"), 3);  // every 0.35 s
    for (GameObject* o : engine::AllSceneObjects(false))
        if (o->name() == "enemyBall") {
            const engine::Vector3 s = o->transform().localScale();
            EXPECT_GE(s.x, 0.6f);
            EXPECT_LE(s.x, 1.1f);
            // Width and depth share one random factor, while the height stays at 1.
            EXPECT_EQ(s.x, s.z);
            EXPECT_EQ(s.y, 1.f);
        }
}

TEST_F(MazeDodge, AGameOverShowsItsPlaneOnceAndStopsEverything) {
    Build();
    Frame();
    // Build creates the plane active, so this shows that the controller hides it at the start.
    EXPECT_FALSE(game->gameOverPlane->activeSelf());
    GameController1::gameOver = true;
    // Longer than the ten seconds of a level, so a level gained after the end would show. The one
    // piece counted below came before the flag was set.
    Seconds(12);
    EXPECT_TRUE(game->gameOverPlane->activeSelf());
    EXPECT_EQ(game->GetComponent<engine::AudioSource>()->playLog().size(), 1u);
    EXPECT_EQ(GameController1::currentLevel, 1);
    EXPECT_EQ(Spawned("Maze"), 1);
}

} // namespace
