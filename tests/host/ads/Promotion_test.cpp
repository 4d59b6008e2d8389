#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "host/ads/InterStitial.h"
#include "host/ads/ReklamaIcons.h"
#include "host/ads/banner.h"
#include "host/ads/zainter.h"

using engine::GameObject;
using testkit::EventLog;

namespace adstest {
namespace {

TEST_F(AdsTest, BannerFreeObjectsHideTheBannerWhenTheyStart) {
    GameObject::Create("NoBanner")->AddComponent<banner>();
    GameObject::Create("Promo")->AddComponent<InterStitial>();
    EXPECT_TRUE(host->TakeCalls().empty()) << "at their start, not on creation";
    // The components act in their first frame. Each sends its own call, hence two.
    Frame();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"HideBanner", "HideBanner"}));
}

TEST_F(AdsTest, PromotionIconAsksTheRoomControllerToOpenThePanel) {
    Load(kHouse);
    auto& icons = GameObject::Create("Icons")->AddComponent<ReklamaIcons>();
    icons.SendMessage("OpenReklama");
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"OpenInterStitial"}));
}

TEST_F(AdsTest, PromotionCloseSoundsAndHandsTheCloseToTheRoomController) {
    Load(kHouse);
    auto* panel = GameObject::Create("Promo");
    auto& z = panel->AddComponent<zainter>();
    auto& source = panel->AddComponent<engine::AudioSource>();
    z.Zvuk = &source;
    z.Pesma = engine::AudioClip::Create("click", 441, 1, 44100);
    // No frame has run yet, so the instance must be set as soon as the component is added.
    EXPECT_EQ(zainter::instance, &z);
    z.CloseInterstitial();
    EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"CloseInterStitial"}));
    // One entry in the play log means the click sounded exactly once.
    EXPECT_EQ(source.playLog().size(), 1u);
}

} // namespace
} // namespace adstest
