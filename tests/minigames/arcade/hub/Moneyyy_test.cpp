/*
 * Checks how the hub object carries each game's coins out of its scene. The hub outlives scene
 * changes and copies the source belonging to the active scene into Moneyyy::Money and into a saved
 * preference. Some sources are preferences and others are statics of the games. The scenes are
 * registered empty, so the tests alone decide what a source holds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "minigames/action/bird/CandyScore.h"
#include "minigames/action/bow/rotateArrow.h"
#include "minigames/action/car/CarControl.h"
#include "minigames/arcade/bricks/MainManager.h"
#include "minigames/arcade/donut/MainManager1.h"
#include "minigames/arcade/g2048/Grid.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "minigames/arcade/lines/DrawLinesManager.h"
#include "minigames/arcade/tictactoe/GameCont.h"
#include "support/MiniGameFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::SceneManager;

namespace {

// A game's behaviour that writes its coins as its scene ends, as match three does.
struct WritesOnLeaving : engine::Behaviour {
    // Runs while the scene is being taken down, after the last frame in which the hub could have
    // copied the value.
    void OnDisable() override { PlayerPrefs::SetInt(PrefKeys::kPareBubbles, 7); }
};

class HandOver : public testkit::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // Drops the scenes registered by the base fixture; the empty ones put in their place hold
        // no game code that could write to a source.
        SceneManager::ClearRegistry();
        for (int i = 0; i <= 18; ++i) SceneManager::Register(i, "Scene" + std::to_string(i), [] {});
        GameObject* hub = GameObject::Create("MiniGameHub");
        hub->AddComponent<Moneyyy>();
        // Without this the first scene change would destroy the hub.
        GameObject::DontDestroyOnLoad(hub);
    }
    // These statics outlive the scenes and would hand their coins on to later tests.
    void TearDown() override {
        MiniGameTest::TearDown();
        rotateArrow::CoinsNumber = 0;
        CarControl::dodajNovac = 0;
        CandyScore::NoviNovac = 0;
        MainManager::PareCuvaj = 0;
        MainManager1::CoinsPravi = 0;
    }
    // In the scene, the source holds `coins`; one frame later, what the hub copied.
    int CopiedIn(int scene, const std::function<void(int)>& setSource, int coins) {
        // The scene is opened first and the source set afterwards, so the value is in place when
        // the next frame copies it.
        OpenScene(scene);
        setSource(coins);
        Frame();
        return Moneyyy::Money;
    }
};

TEST_F(HandOver, EachSourceSceneIsCopiedIntoMoneyAndMoneyCircle) {
    // Both helpers make a setter: one writes the preference under the given key, the other holds a
    // reference to the game's own static, which outlives the setter.
    const auto key = [](const char* k) { return [k](int v) { PlayerPrefs::SetInt(k, v); }; };
    const auto var = [](int& s) { return [&s](int v) { s = v; }; };
    struct Row {
        int scene;
        std::function<void(int)> source;
    };
    const Row rows[] = {
        {2, key(PrefKeys::kCircleCoins)},  {3, key(PrefKeys::kCircleCoinsTap)}, {4, key(PrefKeys::kUkupnoCoinsClocks)},
        {5, var(rotateArrow::CoinsNumber)}, {6, var(CarControl::dodajNovac)},    {8, var(GameCont::Pare1)},
        {9, key(PrefKeys::kPareBubbles)},  {12, var(Grid::NovacZarada)},        {13, var(CandyScore::NoviNovac)},
        {14, var(CandyScore::NoviNovac)},  {15, var(MainManager::PareCuvaj)},   {16, key(PrefKeys::kDrawPare)},
        {17, var(MainManager1::CoinsPravi)},
    };
    int coins = 10;
    for (const Row& row : rows) {
        // Each row gets a new amount, from 11 for scene 2 to 23 for scene 17, so a copy left from
        // the row before cannot pass. This matters most for scenes 13 and 14, which share a
        // source.
        ++coins;
        EXPECT_EQ(CopiedIn(row.scene, row.source, coins), coins) << "scene " << row.scene;
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kMoneyCircle), coins) << "scene " << row.scene;
    }
    // A tic-tac-toe visit with more losses than wins hands over a debt.
    EXPECT_EQ(CopiedIn(8, var(GameCont::Pare1), -3), -3);
}

TEST_F(HandOver, ScenesWithoutASourceLeaveTheCopyAlone) {
    CopiedIn(12, [](int v) { Grid::NovacZarada = v; }, 42);
    // Scene 12 has to be left before its source changes, or the hub would copy the 5 over the 42.
    OpenScene(7);
    Grid::NovacZarada = 5;  // only scene 12 reads it
    for (int scene : {0, 1, 7, 10, 11, 18}) {
        OpenScene(scene);
        Frames(2);
        EXPECT_EQ(Moneyyy::Money, 42) << "scene " << scene;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kMoneyCircle), 42);
}

TEST_F(HandOver, CoinsWrittenAsTheSceneEndsAreCopiedOnceItIsGone) {
    // Registers scene 9 again, now with an object that writes its coins on leaving.
    SceneManager::Register(9, "Bubbles", [] { GameObject::Create("Game")->AddComponent<WritesOnLeaving>(); });
    OpenScene(9);
    Frame();
    // The scene is still running and nothing has been written, so there is nothing to copy yet.
    EXPECT_EQ(Moneyyy::Money, 0);
    OpenScene(7);
    // Opening scene 7 ended scene 9, whose object wrote 7 coins on the way out, and the hub picked
    // them up although their scene was gone.
    EXPECT_EQ(Moneyyy::Money, 7);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kMoneyCircle), 7);
}

TEST_F(HandOver, ForgettingTheCopyClearsBothAndFlushes) {
    CopiedIn(16, [](int v) { PlayerPrefs::SetInt(PrefKeys::kDrawPare, v); }, 6);
    // Flushes made earlier are counted too, so only a rise from this number shows that clearing
    // the copy flushed.
    const int flushes = PlayerPrefs::flushCount();
    GameObject::Find("MiniGameHub")->SendMessage("VoidDeleteMoney");
    EXPECT_EQ(Moneyyy::Money, 0);
    // The fallback of -1 tells a stored 0 from a deleted key.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kMoneyCircle, -1), 0);
    EXPECT_GT(PlayerPrefs::flushCount(), flushes);
}

} // namespace
