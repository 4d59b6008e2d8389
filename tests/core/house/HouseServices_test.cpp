/*
 * Checks small services of the house through the Managers registry, which is filled once
 * OpenHouse() has run: stored booleans, saving on loss of focus, interface sounds and the camera
 * settings for each room. Each test calls a service and reads the effect from the engine.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/Managers.h"
#include "core/PrefsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/HouseFixture.h"

using engine::PlayerPrefs;

namespace {

using HouseServices = testkit::HouseTest;

TEST_F(HouseServices, BooleansAreStoredAsZeroAndOne) {
    OpenHouse();
    PrefsManager& prefs = *Managers::Prefs;
    EXPECT_FALSE(prefs.GetBool("flag"));
    EXPECT_TRUE(prefs.GetBool("flag", true));
    PlayerPrefs::SetInt("two", 2);
    // Only a stored 1 counts as true; any other number, such as this 2, reads as false.
    EXPECT_FALSE(prefs.GetBool("two"));
    prefs.SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    prefs.SetBool("flag", false);
    // The fallback of 7 proves that false is stored as a 0 and not by removing the key.
    EXPECT_EQ(PlayerPrefs::GetInt("flag", 7), 0);
}

TEST_F(HouseServices, LosingFocusFlushesThePreferences) {
    OpenHouse();
    // Opening the house may flush as well, so only the increase is compared.
    const int before = PlayerPrefs::flushCount();
    engine().SendApplicationFocus(false);
    EXPECT_GT(PlayerPrefs::flushCount(), before);
}

TEST_F(HouseServices, ANewInterfaceSoundCutsTheOnePlaying) {
    OpenHouse();
    AudioManager& audio = *Managers::AudioUi;
    audio.ClickFunc();
    // Both sounds share one audio source, so the second replaces the first's clip. Half a second
    // later it has ended and nothing resumes.
    audio.ErrorFunc();
    ASSERT_NE(audio.UiAudioSource->clip(), nullptr);
    EXPECT_EQ(audio.UiAudioSource->clip()->name(), "Error");
    EXPECT_TRUE(audio.UiAudioSource->isPlaying());
    Seconds(0.5);
    EXPECT_FALSE(audio.UiAudioSource->isPlaying());
}

TEST_F(HouseServices, EachRoomSetsTheCamerasProjectionAndPlace) {
    OpenHouse();
    CameraManager& cams = *Managers::CameraRooms;
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    cams.CamtoNjiva();
    EXPECT_TRUE(cam->orthographic());
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 10.f);
    // Called after the orthographic field on purpose: the kitchen has to switch the projection
    // back itself, not just set its field of view.
    cams.CamToKitchen();
    EXPECT_FALSE(cam->orthographic());
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 68.8f);
    EXPECT_TRUE(engine::Vector3::Near(cam->transform().localPosition(), cams.PozicijaKujna));
}

} // namespace
