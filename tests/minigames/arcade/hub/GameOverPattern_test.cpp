/*
 * Puts three games through the same end-of-game steps: ask for an interstitial, ask for the
 * rewarded video, then show the thanks after a delay. Messages go straight to each scene's
 * controller, so no round has to be played, and the recorded host calls show that each game uses
 * its own names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/MiniGameFixture.h"

namespace {

using SharedPattern = testkit::MiniGameTest;

TEST_F(SharedPattern, EachGameAsksForItsOwnVideoAndInterstitialAndThanksLater) {
    struct Game {
        int scene;
        const char* controller;
        const char* videoButton;
        const char* video;
        const char* interstitial;
    };
    const Game games[] = {
        {12, "GameManager", "gledajVideoZaDupliCoins", "DupliCoins2048", "Adv2048"},
        {16, "ManagerDriveLine", "gledajVideoZaDupliCoins", "DupliCoinsDrawLines", "AdvDrawLines"},
        {9, "ShapesManager", "PrikaziVideo", "DupliCoinsBubbles", "AdvBubbles"},
    };
    OnDevice();
    engine::PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
    for (const Game& g : games) {
        Open(g.scene);
        engine::GameObject& controller = Object(g.controller);
        controller.SendMessage("ZoviReklamu");
        controller.SendMessage(g.videoButton);
        // The whole list is compared, order included. Reading it empties the record, so the next
        // game starts with none.
        EXPECT_EQ(HostCalls(), (std::vector<std::string>{std::string("Derezed_Reklame ") + g.interstitial,
                                                         std::string("ShowRewardVide0 ") + g.video}))
            << g.controller;
        // The video is never reported as watched; the waits place the thanks between 2.65 and 2.75
        // seconds after the request.
        Seconds(2.65);
        EXPECT_FALSE(Shown("ThanksForWatching")) << g.controller;
        Seconds(0.1);
        EXPECT_TRUE(Shown("ThanksForWatching")) << g.controller;  // watched or not
    }
}

} // namespace
