// The settings room in the house: in and out, and every link.
#include <gtest/gtest.h>

#include "base/AppLinks.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPress.h"
#include "support/RoomsFixture.h"

namespace {

using SettingsRoom = testkit::RoomsTest;

// An ASSERT in a helper ends only the helper. The test is marked as failed but runs on, so the
// lines after a Press must bear a press that did not happen.
void Press(const char* name) {
    engine::GameObject* o = engine::GameObject::FindAny(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(engine::UiPress(*o)) << name;
}

TEST_F(SettingsRoom, TheIconOpensTheRoomWithItsSoundAndTheCloseGoesBackWithTheBanner) {
    Open();
    Press("SettingsIkonicaDnevna");
    EXPECT_EQ(room->GlobalAudioSource->playLog().back().clip, "NexTRoom");
    // The room is looked for 0.2 seconds after the press, which leaves time for a short delay; the
    // close below is checked at once.
    Seconds(0.2);
    EXPECT_TRUE(Shown(room->SettingsSoba));
    // Drops the calls made while opening, so a ShowBanner found later belongs to the close.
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
    // Pairs each button's object name with its page. Several buttons share a page, and names do
    // not always match it: Quob leads to the same page as Pavo2, while QuobOpen has its own. A new
    // link button needs a row here.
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
        // Calling back() on an empty list is undefined, so the test stops here if the first press
        // opened nothing.
        ASSERT_FALSE(engine::Application::openedUrls().empty());
        EXPECT_EQ(engine::Application::openedUrls().back(), page) << button;
    }
    // Comparing the last address alone would miss a button that opens two pages; the total shows
    // that too.
    EXPECT_EQ(engine::Application::openedUrls().size(), std::size(links));
    EXPECT_EQ(engine::Log::Count("BriskoOpen"), 1u);
}

// A notification toggle that is on means the notification is off; the start after the next
// load sets it back from what was stored.
TEST_F(SettingsRoom, ANotificationToggleSwitchedOnStoresFalseAndComesBackOnAtTheNextStart) {
    Open();
    room->SettingsSoba->SetActive(true);
    // The bar is shown as well so that the _FloatNotif toggle can be pressed.
    room->FloatNotifBar->SetActive(true);
    struct Case {
        const char* toggle;
        const char* key;
    };
    for (const Case& c : {Case{"_PushNotif", "PushNotif"}, Case{"_FloatNotif", "FloatNotif"}}) {
        SCOPED_TRACE(c.toggle);
        // The toggle only writes the value into the store; the count must not change, as flushing
        // is left to some other moment.
        const int flushes = engine::PlayerPrefs::flushCount();
        Press(c.toggle);
        EXPECT_EQ(engine::PlayerPrefs::GetString(c.key), "false");
        EXPECT_EQ(engine::PlayerPrefs::flushCount(), flushes) << "not flushed";
    }
    // A second tap takes the push toggle off again and stores "true". The two settings now differ,
    // so the restart below cannot pass by giving both toggles the same state.
    Press("_PushNotif");
    EXPECT_EQ(engine::PlayerPrefs::GetString("PushNotif"), "true");
    EXPECT_EQ(room->PushNotif, "true");

    Open();
    Seconds(0.1);
    EXPECT_TRUE(room->_FloatNotif->isOn());
    EXPECT_FALSE(room->_PushNotif->isOn());
    // Putting the toggle back on at the start must not write over the value it was read from.
    EXPECT_EQ(engine::PlayerPrefs::GetString("FloatNotif"), "false");
}

// Reads the mixer's level in decibels, -80 when muted and -3.9 otherwise. It is separate from
// AudioListener's volume, which runs from 0 to 1, and the mute test needs both.
float MasterVolume() {
    float v = 0.f;
    engine::AudioMixer::Default()->GetFloat(engine::AudioMixer::kMasterVolume, v);
    return v;
}

// The mute is the listener's: the master volume that panels set again cannot undo it, and
// the saved "Volume" brings it back at the next start.
TEST_F(SettingsRoom, AMuteHoldsOverAPanelsCloseAndARestartUntilTheSwitchIsTappedAgain) {
    Open();
    // This toggle is also reversed: off means there is sound, on means muted, and the stored
    // "Volume" is 1 and 0 in that order.
    EXPECT_FALSE(player->isSoundOn->isOn());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
    room->SettingsSoba->SetActive(true);
    Press("isSoundOn");
    EXPECT_TRUE(player->isSoundOn->isOn());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.f);
    EXPECT_FLOAT_EQ(MasterVolume(), -80.f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Volume", -1), 0);

    // The sleep drink's panel closes at -3.9 dB in the living room; the house stays silent.
    room->odgledaoNapitakSpavanje->SetActive(true);
    room->CloseSpavanje();
    EXPECT_FALSE(Shown(room->odgledaoNapitakSpavanje));
    EXPECT_TRUE(Shown(room->livingRoom));
    EXPECT_FLOAT_EQ(MasterVolume(), -3.9f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.f);

    // Puts the listener back first, so the silence after the second Open must come from the stored
    // "Volume" and not from what this run left behind.
    engine::AudioListener::Reset();
    Open();
    EXPECT_TRUE(player->isSoundOn->isOn());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.f);
    // The panel's close had left the mixer at -3.9, so the start has to set -80 again as well as
    // silence the listener.
    EXPECT_FLOAT_EQ(MasterVolume(), -80.f);

    room->SettingsSoba->SetActive(true);
    Press("isSoundOn");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
    EXPECT_FLOAT_EQ(MasterVolume(), -3.9f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Volume", -1), 1);
}

// Settings of the wrong type read as their defaults, with the store's line.
TEST_F(SettingsRoom, WrongTypedSoundAndChildModeReadAsTheirDefaults) {
    // Both values are chosen so that a conversion would show: "off" could be taken for a mute, and
    // 1.0 would turn child mode on. The defaults are sound on and Age1 at 0.
    engine::PlayerPrefs::SetString("Volume", "off");
    engine::PlayerPrefs::SetFloat("ChildMode", 1.f);
    Open();
    EXPECT_FALSE(player->isSoundOn->isOn());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
    EXPECT_EQ(room->Age1, 0);
    EXPECT_TRUE(engine::Log::Contains("\"Volume\" holds string"));
    EXPECT_TRUE(engine::Log::Contains("\"ChildMode\" holds float"));
}

} // namespace
