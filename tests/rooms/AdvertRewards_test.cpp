// What the room controller does for the adverts: the video-watched panel for any position
// without a reward of its own, the sleep drink's video, and the promotion panel.
#include <gtest/gtest.h>

#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"
#include "support/VideoRewardFixture.h"

using engine::PlayerPrefs;

namespace {

using AdvertRewards = testkit::VideoRewardTest;

// The 345 coins are set on the manager and not in the preferences, so reading 345 back from the
// store shows that the reward path wrote it. The manager must still hold 345 afterwards, because
// this path opens a panel and pays nothing itself.
TEST_F(AdvertRewards, AnyOtherPositionSavesTheCoinsAndOpensTheWatchedPanelMuted) {
    RoomManager& room = *Managers::Room;
    room.Gift->SetActive(true);
    Managers::Coin->value = 345;
    // Flushes made while the house was opening are already in this count, so only the difference
    // after the video matters.
    const int flushes = PlayerPrefs::flushCount();
    WatchVideo("MainScena");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 345);
    EXPECT_GT(PlayerPrefs::flushCount(), flushes);
    EXPECT_TRUE(room.OdgledaoVideoPanel->activeSelf());
    EXPECT_FLOAT_EQ(MasterVolume(), -80.f);
    EXPECT_FALSE(room.Gift->activeSelf());
    EXPECT_EQ(room.Character->transform().position(), room.PausePosition);
    EXPECT_EQ(Managers::Coin->value, 345) << "nothing is paid directly";
}

TEST_F(AdvertRewards, TheSleepDrinksVideoShowsItsPanelOverTheMutedHouse) {
    RoomManager& room = *Managers::Room;
    WatchVideo("zaSpavanje");
    EXPECT_TRUE(room.odgledaoNapitakSpavanje->activeSelf());
    EXPECT_FLOAT_EQ(MasterVolume(), -80.f);
    EXPECT_EQ(room.Character->transform().position(), room.PausePosition);
    EXPECT_FALSE(room.OdgledaoVideoPanel->activeSelf());
}

// The managers pay only in the house: a room controller and coin manager in another scene
// pay nothing.
TEST_F(AdvertRewards, OutsideTheHouseNothingIsPaid) {
    // Both managers are started in this scene, so the missing payment comes from their check of
    // the scene and not from their absence.
    engine::SceneManager::Register(SceneIndex::kCarGame, "Elsewhere", [] {
        engine::GameObject* gm = engine::GameObject::Create(ObjectNames::kGameManagers);
        gm->AddComponent<CoinManager>().Startup();
        gm->AddComponent<RoomManager>().Startup();
    });
    OpenScene(SceneIndex::kCarGame);
    // Written after the scene change, so that a save made on leaving the house cannot replace the
    // 7.
    PlayerPrefs::SetInt(PrefKeys::kCoins, 7);
    for (const char* position : {"MainScena", "zaSpavanje"}) {
        WatchVideo(position);
        EXPECT_TRUE(engine::Log::Contains(std::string("video reward outside the house: ") + position)) << position;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kCoins), 7);
}

TEST_F(AdvertRewards, ThePromotionPanelOpensExceptDuringAToiletVisit) {
    RoomManager& room = *Managers::Room;
    // Takes the host calls made so far, so the empty list and the single call checked below belong
    // to the two opens alone.
    host->TakeCalls();
    Managers::Player->wc->numberTwo = true;
    room.OpenInterStitial();
    EXPECT_FALSE(room.InterStitial->activeSelf());
    EXPECT_TRUE(host->TakeCalls().empty());

    Managers::Player->wc->numberTwo = false;
    // The second open goes by name, so it also needs the method to be registered under this exact
    // string.
    room.gameObject().SendMessage("OpenInterStitial");
    EXPECT_TRUE(room.InterStitial->activeSelf());
    const auto calls = host->TakeCalls();
    // Stops the test here if the list is empty, as the next line reads its first element.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "HideBanner");
}

} // namespace
