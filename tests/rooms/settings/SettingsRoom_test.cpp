// The settings room in the house: in and out, and every link.
#include <gtest/gtest.h>

#include "base/AppLinks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/UiPress.h"
#include "support/RoomsFixture.h"

namespace {

using SettingsRoom = testkit::RoomsTest;

void Press(const char* name) {
    engine::GameObject* o = engine::GameObject::FindAny(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(engine::UiPress(*o)) << name;
}

TEST_F(SettingsRoom, TheIconOpensTheRoomWithItsSoundAndTheCloseGoesBackWithTheBanner) {
    Open();
    Press("SettingsIkonicaDnevna");
    EXPECT_EQ(room->GlobalAudioSource->playLog().back().clip, "NexTRoom");
    Seconds(0.2);
    EXPECT_TRUE(Shown(room->SettingsSoba));
    host->TakeCalls();
    Press("QuitSettings");
    EXPECT_FALSE(Shown(room->SettingsSoba));
    EXPECT_TRUE(Shown(room->livingRoom));
    bool banner = false;
    for (const auto& c : host->TakeCalls()) banner |= c.method == "ShowBanner";
    EXPECT_TRUE(banner);
}

TEST_F(SettingsRoom, EveryLinkOpensItsPage) {
    Open();
    room->SettingsSoba->SetActive(true);
    const std::pair<const char*, const char*> links[] = {
        {"RuskAndSevi", AppLinks::kRuskAndSevi}, {"MiroPromotion", AppLinks::kMiro},
        {"MoreGames", AppLinks::kDeveloperPage},  {"TrelkVaun", AppLinks::kTrelk},
        {"BriskoOpen", AppLinks::kBrisko},        {"Pavo1", AppLinks::kPavo},
        {"OpenGorfa", AppLinks::kGorfa},          {"PavoPro", AppLinks::kPavo2Pro},
        {"Pavo2", AppLinks::kPavo2},              {"Quob", AppLinks::kPavo2},
        {"Vorna", AppLinks::kVorna},              {"QuobOpen", AppLinks::kQuob},
        {"KeshOpen", AppLinks::kKesh},            {"KeshOpen2", AppLinks::kKesh2},
        {"FeskoOpen", AppLinks::kFesko},          {"DornelOpen", AppLinks::kDornel},
        {"Hamby", AppLinks::kPlim},               {"Privacy", AppLinks::kPrivacyPage},
        {"KeshOpenSettings", AppLinks::kKesh},    {"FeskoOpenSettings", AppLinks::kFesko},
        {"HambySettings", AppLinks::kPlim},       {"OpenSevi", AppLinks::kSevi},
    };
    for (const auto& [button, page] : links) {
        Press(button);
        ASSERT_FALSE(engine::Application::openedUrls().empty());
        EXPECT_EQ(engine::Application::openedUrls().back(), page) << button;
    }
    EXPECT_EQ(engine::Application::openedUrls().size(), std::size(links));
    EXPECT_EQ(engine::Log::Count("BriskoOpen"), 1u);
}

} // namespace
