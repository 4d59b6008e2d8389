// The shop panel: when it opens, its pages, and the room entered again when it closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "pet/ArrangementManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"
#include "rooms/Ui.h"
#include "rooms/cOINSdIAMON.h"
#include "support/VideoRewardFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Opens and closes the shop by messages to named objects and checks the panel, its open flag, its
// two pages and the room behind it. The set-up opens a house with the tutorial done and the pet
// awake, because an unfinished tutorial keeps the shop shut. The page switches act on the open
// panel, and the closing message enters the room behind it again. The open flag is static, so it
// is cleared after each test to let the next start with it down.
class Shop : public testkit::VideoRewardTest {
protected:
    void SetUp() override {
        VideoRewardTest::SetUp();
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        PlayerPrefs::SetInt(PrefKeys::kIsAwake, 1);
        OpenHouse();
        Seconds(0.5);
        ui = GameObject::Find("GameManagers")->GetComponent<Ui>();
        // The host calls of the house's opening are dropped, so that the first banner count starts
        // from zero.
        host->TakeCalls();
    }
    void TearDown() override {
        Ui::OpenPanel = false;
        VideoRewardTest::TearDown();
    }
    bool Open() { return Managers::Room->ShopPanel->activeSelf(); }
    // Counting takes the list and empties it, so a result covers the time since the last take.
    int BannerHides() {
        const auto calls = host->TakeCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.method == "HideBanner"; }));
    }
    cOINSdIAMON& Tabs() { return *GameObject::FindAny("ShopGore")->GetComponent<cOINSdIAMON>(); }
    // In front means enlarged, with the other page at scale 1, and a higher sibling index, which
    // draws the page over the other. All three must hold.
    bool CoinPageInFront() {
        return Tabs().Coins->transform().localScale().x == cOINSdIAMON::kFrontScale &&
               Tabs().Diamond->transform().localScale().x == 1.f &&
               Tabs().Coins->siblingIndex() > Tabs().Diamond->siblingIndex();
    }
    Ui* ui = nullptr;
};

TEST_F(Shop, OpensOnlyWhenNothingHoldsItBack) {
    struct Case {
        const char* why;
        std::function<void()> hold;
        // The hides sent before the hold stops the opening: the toilet visit stops it before the
        // first, the tutorial and the sale key after one, the other three after two.
        int bannerHides;
    };
    const Case cases[] = {
        {"toilet visit", [] { Managers::Player->wc->numberTwo = true; }, 0},
        {"tutorial", [] { PlayerPrefs::DeleteKey(PrefKeys::kFirstLaunch); }, 1},
        {"no sale", [] { PlayerPrefs::SetString(PrefKeys::kImaProdaja, "Ne"); }, 1},
        {"arrangement", [] { Managers::Arrangement->isActiveArrangment = true; }, 2},
        {"wardrobe", [] { Managers::Wardrobe->isActiveWarderobe = true; }, 2},
        {"quit panel", [] { Managers::Room->QuitPanel->SetActive(true); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.hold();
        GameObject::SendMessageTo("GameManagers", "OpenShop");
        EXPECT_FALSE(Open());
        EXPECT_FALSE(Ui::OpenPanel);
        EXPECT_EQ(BannerHides(), c.bannerHides);
        // All holds are undone after each case, whichever it set, so that the next case is held
        // back by its own alone.
        Managers::Player->wc->numberTwo = false;
        PlayerPrefs::SetInt(PrefKeys::kFirstLaunch, 1);
        PlayerPrefs::DeleteKey(PrefKeys::kImaProdaja);
        Managers::Arrangement->isActiveArrangment = false;
        Managers::Wardrobe->isActiveWarderobe = false;
        Managers::Room->QuitPanel->SetActive(false);
    }
    // The same message opens the panel once no hold is left, so it was the holds that stopped the
    // cases above.
    GameObject::SendMessageTo("GameManagers", "OpenShop");
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Ui::OpenPanel);
    EXPECT_FALSE(Managers::Room->ButonsMain->activeSelf());
    EXPECT_FALSE(ui->SettingsButton->activeSelf());
}

TEST_F(Shop, EveryOpeningShowsTheCoinPageAndTheSwitchesKeepTheirNames) {
    GameObject::SendMessageTo("GameManagers", "OpenShop");
    Frame();
    EXPECT_TRUE(CoinPageInFront());
    EXPECT_TRUE(engine::Log::Contains("prolazi li !!!"));
    // Each handler brings the page opposite to its name. They are reached by name, so swapping or
    // renaming them changes what a press does.
    GameObject::SendMessageTo("ShopGore", "ClickOnCoins");
    EXPECT_FALSE(CoinPageInFront()) << "ClickOnCoins brings the diamonds";
    EXPECT_EQ(Tabs().Diamond->transform().localScale().x, cOINSdIAMON::kFrontScale);
    // Closing with the diamonds in front checks that the next opening sets the page anew and does
    // not keep the last one.
    GameObject::SendMessageTo("GameManagers", "CloseBUYfree");
    GameObject::SendMessageTo("GameManagers", "OpenShop");
    EXPECT_TRUE(CoinPageInFront());
    GameObject::SendMessageTo("ShopGore", "ClickOnCoins");
    GameObject::SendMessageTo("ShopGore", "ClickOnDiamond");
    EXPECT_TRUE(CoinPageInFront()) << "ClickOnDiamond brings the coins";
}

TEST_F(Shop, ClosingEntersTheShownRoomAgain) {
    // The dressing room: the buy-now button as "otvorenBuyNow" says, then 0; no main buttons.
    for (int buyNow : {1, 0}) {
        SCOPED_TRACE(buyNow);
        Managers::Room->goToPresvlacenje();
        auto* button = GameObject::Create("BuyNowButton");
        Managers::Arrangement->BuyNowButton = button;
        // With 1 the button must be active after the closing, with 0 inactive. The key ends at 0
        // both times, so a stored 1 serves one closing.
        PlayerPrefs::SetInt(PrefKeys::kOtvorenBuyNow, buyNow);
        GameObject::SendMessageTo("GameManagers", "OpenShop");
        GameObject::SendMessageTo("GameManagers", "CloseBUYfree");
        EXPECT_EQ(button->activeSelf(), buyNow == 1);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kOtvorenBuyNow, -1), 0);
        EXPECT_FALSE(Managers::Room->ButonsMain->activeSelf());
        EXPECT_TRUE(engine::Log::Contains("HEREEE"));
        // Taken away so that the closings further down do not work on this button.
        Managers::Arrangement->BuyNowButton = nullptr;
    }
    Managers::Room->goToLivingRoom();
    Managers::Room->goToBedRoom();
    Frame();
    GameObject::SendMessageTo("GameManagers", "OpenShop");
    GameObject::SendMessageTo("GameManagers", "CloseBUYfree");
    Frame();
    // The closing has to restore the awake pet's bedroom state and its bedroom place, not the
    // living room's.
    EXPECT_EQ(Managers::Player->anim->GetCurrentStateName(), "SpavacaIdleBudan");
    EXPECT_TRUE(engine::Vector3::Near(Managers::Room->Character->transform().position(),
                                      Managers::Room->CharacterBedRoomPostion));
    Managers::Room->goToKitchen();
    GameObject::SendMessageTo("GameManagers", "OpenShop");
    GameObject::SendMessageTo("GameManagers", "CloseBUYfree");
    // Unlike the dressing room, the kitchen gets its main buttons back. No frame runs in between,
    // so the closing has to do this at once.
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Managers::Room->ButonsMain->activeSelf());
    EXPECT_TRUE(Managers::Room->headCollider->activeSelf());
    EXPECT_TRUE(ui->SettingsButton->activeSelf());
}

} // namespace
