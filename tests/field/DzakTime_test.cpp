// The self-contained crop timer: its seconds left run on while the game is away.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "field/DzakTime.h"
#include "support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;

// Runs DzakTime on a bare plot and crop, without the house. Plant writes the save moment and the
// seconds left to the prefs before it adds the component, which then takes the time away off the
// timer and writes the result back. A crop is tied to its later picture by the sprite's name, so
// Named registers each sprite under that name in the library.
class CropTimer : public testkit::EngineTest {
protected:
    static std::shared_ptr<engine::Sprite> Named(const std::string& name) {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
        sprite->SetName(name);
        engine::SpriteLibrary::Register("Njiva/" + name, sprite);
        return sprite;
    }
    DzakTime& Plant(int away) {
        engine::DeviceClock::Set(1'800'000'000);
        PlayerPrefs::SetInt("VremeHranaSave", 1'800'000'000 - away);
        PlayerPrefs::SetFloat("TimerHranaP", 100);
        engine::GameObject* plot = engine::GameObject::Create("P");
        engine::GameObject* crop = engine::GameObject::Create("Crop", plot);
        crop->AddComponent<engine::SpriteRenderer>().sprite = Named(kCrop);
        return crop->AddComponent<DzakTime>();
    }
    static constexpr const char* kCrop = "dzak-vegetables-1-Sargarepa";
};

TEST_F(CropTimer, TheTimeAwayComesOffAndTheHalfGrownPictureShows) {
    // The half-grown picture is found under the crop's name with "1" added, so it is registered
    // before the crop starts.
    const auto half = Named(std::string(kCrop) + "1");
    DzakTime& t = Plant(30);
    Seconds(0.3);
    EXPECT_EQ(t.DzakImena, kCrop);
    // 100 s left less 30 s away gives 70.
    EXPECT_NEAR(t.TimerHrana, 70.f, 0.1f);
    EXPECT_EQ(t.GetComponent<engine::SpriteRenderer>()->sprite, half);
    EXPECT_NEAR(PlayerPrefs::GetFloat("TimerHranaP"), t.TimerHrana, 0.01f);
}

TEST_F(CropTimer, AClockSetBackGivesNoTime) {
    // The save moment lies 500 s ahead of the clock; the timer keeps its 100 instead of growing to
    // 600.
    DzakTime& t = Plant(-500);
    Seconds(0.3);
    EXPECT_NEAR(t.TimerHrana, 100.f, 0.1f);
}

} // namespace
