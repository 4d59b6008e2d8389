#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "host/InterStitial.h"
#include "host/ReklamaIcons.h"
#include "host/banner.h"
#include "host/zainter.h"

using engine::GameObject;
using testkit::EventLog;

namespace adstest {
namespace {

TEST_F(AdsTest, BannerFreeObjectsHideTheBannerWhenTheyStart) {
    GameObject::Create("NoBanner")->AddComponent<banner>();
    GameObject::Create("Promo")->AddComponent<InterStitial>();
    EXPECT_TRUE(host->TakeCalls().empty()) << "at their start, not on creation";
    Frame();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"HideBanner", "HideBanner"}));
}

TEST_F(AdsTest, PromotionIconOpensThePanelExceptDuringAToiletVisit) {
    Load(kHouse);
    auto& icons = GameObject::Create("Icons")->AddComponent<ReklamaIcons>();
    house.wc->numberTwo = true;
    icons.OpenReklama();
    EXPECT_FALSE(house.room->InterStitial->activeSelf());
    EXPECT_TRUE(host->TakeCalls().empty());

    house.wc->numberTwo = false;
    icons.SendMessage("OpenReklama");
    EXPECT_TRUE(house.room->InterStitial->activeSelf());
    EXPECT_EQ(Methods(), (std::vector<std::string>{"HideBanner"}));
}

TEST_F(AdsTest, PromotionCloseSoundsAndHandsTheCloseToTheRoomController) {
    Load(kHouse);
    auto* panel = GameObject::Create("Promo");
    auto& z = panel->AddComponent<zainter>();
    auto& source = panel->AddComponent<engine::AudioSource>();
    z.Zvuk = &source;
    z.Pesma = engine::AudioClip::Create("click", 441, 1, 44100);
    EXPECT_EQ(zainter::instance, &z);
    z.CloseInterstitial();
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"CloseInterStitial"}));
    EXPECT_EQ(source.playLog().size(), 1u);
}

} // namespace
} // namespace adstest
