#pragma once
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "field/InventoryManagerDzak.h"
#include "field/SpritePicture.h"
#include "field/TimerDzak.h"
#include "support/VideoRewardFixture.h"

namespace fieldtest {

inline constexpr const char* kCarrot = "dzak-vegetables-1-Sargarepa";
inline constexpr const char* kApple = "food-fruits-2-Apple";
inline constexpr const char* kTomato = "dzak-vegetables-3-Paradajz";
inline constexpr const char* kPear = "food-fruits-5-Pear";
inline constexpr const char* kMelon = "food-fruits-7-Watermelon";

// The house on a phone that answers only what the test posts, after the tutorial, with the
// field's managers at hand. Prefs given to `Prepare` are set before the house opens.
class FieldTest : public testkit::VideoRewardTest {
protected:
    // The field is played after the tutorial: the restore, 0.1 s after the house opened,
    // reopens the saved room (the living room) instead of the tutorial's age question, and
    // the pet's catch-up finds its meters saved just now, so no time away reaches the plots.
    void SetUp() override {
        VideoRewardTest::SetUp();
        engine::PlayerPrefs::SetInt("firstLaunch", 1);
        engine::PlayerPrefs::SetInt("timeOnSave", static_cast<int>(engine::DeviceClock::NowSeconds()));
        Seconds(0.2);
    }
    TimerDzak& timer() { return *Managers::DzakTimer; }
    InventoryManagerDzak& sacks() { return *Managers::InventoryDzak; }
    static engine::GameObject* Object(const std::string& name) { return engine::GameObject::FindAny(name); }
    static engine::GameObject* Plot(int number) { return Object(std::to_string(number)); }
    static engine::GameObject* Crop(int number) { return Plot(number)->children().front().get(); }
    static std::string Pref(const std::string& key) { return engine::PlayerPrefs::GetString(key, "-"); }
    static int IntPref(const std::string& key, int fallback = -1) { return engine::PlayerPrefs::GetInt(key, fallback); }
    // The name of the interface sound playing last, or "" when none played.
    static std::string LastUiSound() {
        const auto& log = Managers::AudioUi->UiAudioSource->playLog();
        return log.empty() ? std::string() : log.back().clip;
    }
    static void SetCoins(int coins) { Managers::Coin->value = coins; }
    static void SetDiamonds(int diamonds) { Managers::Diamant->value = diamonds; }
    // Plot `number` holds `id` at `t`, as if planted earlier.
    void Grow(int number, const std::string& id, int t) {
        const auto i = static_cast<std::size_t>(number - 1);
        timer().ImenaNJiva[i] = id;
        timer().NjivaFood[i] = t;
        if (!id.empty()) SpritePicture::Set(Crop(number), engine::SpriteLibrary::Load("Njiva/0/" + id));
    }
};

} // namespace fieldtest
