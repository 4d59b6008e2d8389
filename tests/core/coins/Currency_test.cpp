/*
 * Checks how the house keeps coins and diamonds and takes in what the mini-games have won.
 * Winnings wait in preferences and in static counters, and opening the house moves them into the
 * two purses, so each test prepares these sources before OpenHouse(). The results are read from
 * the managers, the stored preferences and the texts on screen, which have to agree.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "minigames/action/bird/CandyScore.h"
#include "minigames/arcade/circle/Picker.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "support/HouseFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

class Coins : public testkit::HouseTest {
protected:
    // These counters are static and outlive the engine's reset, so winnings left in them would
    // leak into the next test.
    void TearDown() override {
        Moneyyy::Money = 0;
        Picker::CoinsNumber = 0;
        CandyScore::DijamantiBrojac = 0;
        HouseTest::TearDown();
    }
    // The object must exist and carry a Text, as both lookups are used directly.
    static std::string Shown(const char* object) { return GameObject::Find(object)->GetComponent<engine::Text>()->text; }
};

TEST_F(Coins, AFreshInstallStartsWithAHundredCoinsAndTwentyDiamonds) {
    OpenHouse();
    // The fallback of -1 shows that the amount was really stored and is not just a default.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins, -1), 100);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamant, -1), 20);
    EXPECT_EQ(Shown("CoinText"), "100");
    EXPECT_EQ(Shown("DiamantText"), "20");
}

TEST_F(Coins, MiniGameWinningsAreCreditedOnceAndTheirSourcesEmptiedAtOnce) {
    PlayerPrefs::SetInt(PrefKeys::kRunnerCoin, 7);
    PlayerPrefs::SetInt(PrefKeys::kRunnerDijamant, 2);
    PlayerPrefs::SetInt(PrefKeys::kCircleCoins, 15);
    Picker::CoinsNumber = 15;
    Moneyyy::Money = 15;  // the colour circle's coins, as the hub last copied them
    OpenHouse();
    // The circle's 15 coins stand in three places but count once: 100 + 7 + 15 = 122. The diamonds
    // come to 20 + 2 = 22.
    EXPECT_EQ(Managers::Coin->value, 122);
    EXPECT_EQ(Managers::Diamant->value, 22);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 122);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamant), 22);
    // Emptied in the same step, not a second later: a house left (or a game killed) within
    // that second cannot hand the same coins over again.
    for (const char* key : {PrefKeys::kRunnerCoin, PrefKeys::kRunnerDijamant, PrefKeys::kCircleCoins, PrefKeys::kMoneyCircle,
                            PrefKeys::kDiamantMini, PrefKeys::kDiamantMiniPticica})
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    EXPECT_EQ(Moneyyy::Money, 0);
    EXPECT_EQ(Picker::CoinsNumber, 0);

    OpenScene(7);
    OpenHouse();  // back again with nothing new won
    EXPECT_EQ(Managers::Coin->value, 122);
    EXPECT_EQ(Managers::Diamant->value, 22);
}

TEST_F(Coins, BirdGameDiamondsAreNotCreditedTwice) {
    CandyScore::DijamantiBrojac = 3;
    PlayerPrefs::SetInt(PrefKeys::kDiamantMiniPticica, 3);
    PlayerPrefs::SetInt(PrefKeys::kDiamantMini, 1);
    OpenHouse();
    // The counter and its preference hold the same 3 diamonds, while the other preference adds 1
    // of its own: 20 + 3 + 1 = 24.
    EXPECT_EQ(Managers::Diamant->value, 24);
    // The bird game writes its whole counter at the next pickup: it must start from 0.
    EXPECT_EQ(CandyScore::DijamantiBrojac, 0);
}

TEST_F(Coins, AddAndRemoveCheckNothingButNeverOverflow) {
    PlayerPrefs::SetInt(PrefKeys::kCoins, 30);
    OpenHouse();
    // No balance is checked, so 30 - 50 is stored and shown as -20.
    Managers::Coin->RemoveCoins(50);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), -20);
    EXPECT_EQ(Shown("CoinText"), "-20");
    Managers::Coin->AddCoins(INT_MAX);
    // The first addition gives INT_MAX - 20, so the second would overflow and stops at INT_MAX
    // instead. The diamonds below do the same downwards, from 20 to INT_MIN.
    Managers::Coin->AddCoins(INT_MAX);
    EXPECT_EQ(Managers::Coin->value, INT_MAX);
    Managers::Diamant->RemoveCoins(INT_MAX);
    Managers::Diamant->RemoveCoins(INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDiamant), INT_MIN);
}

TEST_F(Coins, TheHubCopiesTheVisitedGamesCoinsEachFrame) {
    // The scene's builder is empty, so the copying cannot depend on any object of the visited
    // game.
    engine::SceneManager::Register(2, "CircleTest", [] {});
    OpenScene(0);
    OpenScene(2);
    PlayerPrefs::SetInt(PrefKeys::kCircleCoins, 9);
    Frame();
    EXPECT_EQ(Moneyyy::Money, 9);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kMoneyCircle), 9);
}

} // namespace
