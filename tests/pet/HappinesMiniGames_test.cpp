/*
 * Checks that happiness won in a mini-game scene waits under its own key and joins the saved
 * happiness when that scene is replaced. The fixture registers an empty scene and one holding the
 * bonus component. Each test loads the second, then the first, and reads the stored floats.
 */
#include <gtest/gtest.h>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Random.h"
#include "pet/HappinesMiniGames.h"
#include "support/EngineFixture.h"

using engine::PlayerPrefs;
using engine::SceneManager;

namespace {

class HappinessBonus : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Being static, the value would otherwise carry over from one test to the next.
        HappinesMiniGames::ValueAdd = 0;
        SceneManager::Register(0, "Elsewhere", [] {});
        SceneManager::Register(12, "Game", [] { engine::GameObject::Create("Bonus")->AddComponent<HappinesMiniGames>(); });
        PlayerPrefs::SetFloat(PrefKeys::kPlayValue, 40.f);
        PlayerPrefs::SetFloat(PrefKeys::kValuePlay, 0.f);
    }
    static void Load(int scene) {
        SceneManager::LoadScene(scene);
        SceneManager::EndOfFrame();
    }
};

TEST_F(HappinessBonus, AVisitFoldsItsBonusIntoHappinessOnceAsTheSceneEnds) {
    Load(12);
    Frames(35 * 20);  // about twenty points at one chance in 35 a frame
    const float bonus = PlayerPrefs::GetFloat(PrefKeys::kValuePlay);
    // The bounds are wide because the count is random: around a mean of 20 the spread is about
    // 4.4.
    EXPECT_GT(bonus, 5.f);
    EXPECT_LT(bonus, 40.f);
    EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kPlayValue), 40.f);  // in flight until the scene ends
    Load(0);
    EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kPlayValue), 40.f + bonus);
    // Emptied in the same write: a house that starts later cannot add it again.
    EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kValuePlay, -1.f), 0.f);
}

TEST_F(HappinessBonus, ASceneGoneBeforeItsFirstFrameWritesNothing) {
    Load(12);
    Load(0);
    EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kPlayValue), 40.f);
}

} // namespace
