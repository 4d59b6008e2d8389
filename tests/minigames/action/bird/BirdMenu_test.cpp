/*
 * Drives the bird game's screens outside play: the menu, the choice of birds, the shop and the
 * opening screen. A test opens a scene by number, presses a sprite button or taps a point, lets
 * frames pass, then reads the scene name, the stored preferences and the log. Balances and
 * unlocked birds live in the preferences, so they carry over from one scene to the next within a
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/GUI.h"
#include "engine/ui/TextMesh.h"
#include "minigames/action/bird/OnClickScript.h"
#include "support/BirdFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

constexpr int kMenu = 13, kBirds = 19, kShop = 20, kShopMenu = 21, kSplash = 22;

class BirdMenu : public testkit::BirdTest {
protected:
    // Presses a shown sprite button.
    void Press(const std::string& name) {
        // A failed assertion here leaves only this helper, not the test that called it; the test
        // goes on and its later checks run too.
        GameObject* o = GameObject::Find(name);
        ASSERT_NE(o, nullptr) << name;
        engine::ColliderPointer::Press(*o);
        Frame();
    }
    static int Prompts() {
        int n = 0;
        for (GameObject* o : engine::AllSceneObjects(false)) n += o->name() == "ExitObject(Clone)" ? 1 : 0;
        return n;
    }
    // A tap at a point of the immediate-mode screen (from the top left).
    void GuiTap(float x, float y) {
        // Pointer positions count from the bottom of a screen 1920 high, so the given y is turned
        // over: a tap at 480 from the top is sent as 1440. Press and release get a frame each, so
        // the button sees them as two steps.
        const engine::Vector2 p{x, 1920 - y};
        engine::Input::PushPointerDown(p);
        Frame();
        engine::Input::PushPointerUp(p);
        Frame();
        Frame();  // the scene load
    }
    // A bird counts as locked while its buy button can be found, so this needs the birds scene
    // open.
    static bool Locked(int bird) { return GameObject::Find(std::to_string(bird) + "/Buy") != nullptr; }
};

TEST_F(BirdMenu, AFirstVisitOwnsOnlyTheFirstBird) {
    Open(kBirds);
    // The test stores nothing itself; opening the screen is what unlocks bird 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Unlocked0"), 1);
    EXPECT_FALSE(Locked(0));
    EXPECT_NE(GameObject::Find("0/Choose"), nullptr);
    const char* prices[] = {"", "5", "30", "100", "120", "150"};
    for (int i = 1; i < 6; ++i) {
        EXPECT_TRUE(Locked(i)) << i;
        EXPECT_EQ(GameObject::Find(std::to_string(i) + "/Value")->GetComponent<engine::TextMesh>()->text, prices[i]);
    }
    // Top down, 1.18 tiles apart.
    EXPECT_FLOAT_EQ(Object("0").transform().position().y, 3.f);
    // The sixth row stands at 3 - 5 * 1.18 = -2.9.
    EXPECT_FLOAT_EQ(Object("5").transform().position().y, 3.f - 5 * 1.18f);
    EXPECT_TRUE(engine::Log::Contains("Unlocked3=0"));
}

TEST_F(BirdMenu, APurchaseWithTheBalanceEqualToThePriceLeavesNothing) {
    // Bird 2 costs 30, so this is the smallest balance that buys it. Bird 1 is cheaper but must
    // stay locked, which shows that only the pressed row is bought.
    PlayerPrefs::SetInt(PrefKeys::kScoreCandy, 30);
    Open(kBirds);
    Press("2/Buy");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScoreCandy), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlocked2"), 1);
    EXPECT_TRUE(engine::Log::Contains("Unlocked2=1"));
    EXPECT_TRUE(engine::Log::Contains("trn2"));
    Frame();  // rebuilt
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Locked(1));
    EXPECT_EQ(Object("CandyBalance").GetComponent<engine::TextMesh>()->text, "0");
}

TEST_F(BirdMenu, ARefusedPurchaseTintsThePressedButtonAndChangesNothing) {
    // One candy short of bird 3's price of 100.
    PlayerPrefs::SetInt(PrefKeys::kScoreCandy, 99);
    Open(kBirds);
    Press("3/Buy");
    Frame();
    GameObject& buy = Object("3/Buy");
    EXPECT_EQ(buy.GetComponent<engine::SpriteRenderer>()->material()->color, engine::Color::red());
    EXPECT_EQ(buy.GetComponent<engine::AudioSource>()->playLog().size(), 1u);
    // The tint belongs to the pressed button alone: the button of row 2 still has no material set.
    EXPECT_EQ(Object("2/Buy").GetComponent<engine::SpriteRenderer>()->sharedMaterial(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScoreCandy), 99);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlocked3"), 0);
    // This line is logged for a refused purchase as well as a paid one, so it tells which button
    // was pressed and not whether the bird was bought.
    EXPECT_TRUE(engine::Log::Contains("trn3"));
    EXPECT_TRUE(Locked(3));
}

TEST_F(BirdMenu, ChoosingABirdFliesItFromThePlaySceneOnASecondLater) {
    Open(kBirds);
    Press("0/Choose");
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kIzabranaPtica), "0");
    // The scene changes between 0.6 and 0.8 seconds of waiting: the first check still finds the
    // birds, the second the play scene.
    Seconds(0.6);
    EXPECT_EQ(Scene(), "Birds");
    Seconds(0.2);
    EXPECT_EQ(Scene(), "Scene");
    EXPECT_TRUE(engine::Log::Contains("birdmove '0'"));
}

TEST_F(BirdMenu, TheBackKeyOpensOnePromptAndTheQuitButtonAnother) {
    Open(kMenu);
    Back();
    // The second back key adds nothing while a prompt is open. The quit button does not look at
    // that, so it brings the count to 2.
    Back();
    EXPECT_EQ(Prompts(), 1);
    Press("QuitButton");
    EXPECT_EQ(Prompts(), 2);
    Press("ExitNo");
    Frame();
    EXPECT_FALSE(OnClickScript::shExit);
    Back();
    // No closed one of the two prompts and cleared the flag, so the back key may ask again: 2 - 1
    // + 1 = 2.
    EXPECT_EQ(Prompts(), 2);
    // Yes goes home through the return scene; coming back, the back key asks again.
    Press("ExitYes");
    EXPECT_EQ(Scene(), "LoadingMain");
    Open(kMenu);
    Back();
    EXPECT_EQ(Prompts(), 1);
}

TEST_F(BirdMenu, TheMenuButtonsLoadTheirScenesCountingTheGamesBegun) {
    struct Case {
        const char* button;
        const char* scene;
        int games;
    };
    // Only the play button raises the count. The first press gives 2, the birds and the shop leave
    // it there, and the second play gives 3; the rows therefore depend on their order.
    for (const Case& c : {Case{"PlayButton", "Scene", 2}, Case{"BirdsButton", "Birds", 2}, Case{"ShopButton", "Shop", 2},
                          Case{"PlayButton", "Scene", 3}}) {
        Open(kMenu);
        Press(c.button);
        EXPECT_EQ(Scene(), c.scene) << c.button;
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kGameCount), c.games) << c.button;
    }
    Open(kBirds);
    Press("BackButton");
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(BirdMenu, TheShopScreensAreTappedThroughTheirImmediateModeButtons) {
    Open(kShop);
    Frame();
    EXPECT_EQ(engine::GUI::drawn().at(0).text, "Candies");
    EXPECT_EQ(engine::GUI::drawn().at(0).skin, "ShopSkin");
    GuiTap(540, 480);  // "Candies"
    EXPECT_EQ(Scene(), "ShopMenu");
    // The balance changes while the screen is already open, and the next frame draws 42, so the
    // text is read again and not kept from the opening.
    PlayerPrefs::SetInt(PrefKeys::kScoreCandy, 42);
    Frame();
    EXPECT_EQ(engine::GUI::drawn().at(0).text, "MENU");
    EXPECT_EQ(engine::GUI::drawn().at(1).text, "42");
    GuiTap(540, 540);  // a candy button: nothing
    EXPECT_EQ(Scene(), "ShopMenu");
    GuiTap(540, 1600);  // back
    EXPECT_EQ(Scene(), "MainMenu");
    Open(kShop);
    GuiTap(540, 1300);  // back
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(BirdMenu, TheOpeningScreenSetsTheBalanceAndOpensTheMenu) {
    Open(kSplash);
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kScoreCandy), 100);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIntCount), 5);
    EXPECT_EQ(Scene(), "MainMenu");
}

} // namespace
