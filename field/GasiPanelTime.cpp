/*
 * Runs the panel that counts down one plot and offers to finish it at once. Enabling it picks the
 * video or the diamond offer and starts a routine that refreshes the time and beeps once a second.
 * The video path only notes the plot and asks for the ad, while the diamond path charges and
 * speeds up the plot directly.
 */
#include "field/GasiPanelTime.h"

#include <string>

#include "core/AudioManager.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "field/TimerDzak.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"

// Static, so the panels of all plots share it and the latest request overwrites the one before.
int GasiPanelTime::VremeReklama = 0;

namespace {
constexpr const char* kPrikazi = "Prikazi";
}

void GasiPanelTime::OnEnable() {
    // Read once per enabling: an ad that becomes ready while the panel is open does not change the
    // offer.
    const bool video = adsKovo::IMA_rewardVideo;
    if (Video) Video->SetActive(video);
    if (Diamant) Diamant->SetActive(!video);
    StartCoroutine(kPrikazi);
}

engine::Routine GasiPanelTime::Prikazi() {
    while (true) {
        const TimerDzak* timer = Managers::DzakTimer;
        // The sign is tested before the cast, as a negative index would turn into a huge unsigned
        // one. An index off the list leaves the old text.
        if (Vreme && timer && KojeVreme >= 0 && static_cast<std::size_t>(KojeVreme) < timer->NjivaFood.size())
            Vreme->text = std::to_string(timer->NjivaFood[static_cast<std::size_t>(KojeVreme)]);
        if (AudioManager* audio = Managers::AudioUi)
            if (audio->UiAudioSource) {
                audio->UiAudioSource->SetClip(Beep);
                audio->UiAudioSource->Play();
            }
        co_await engine::Seconds(1.0);
    }
}

void GasiPanelTime::Close() {
    gameObject().SetActive(false);
    if (AudioManager* audio = Managers::AudioUi) audio->Click1Func();
}

void GasiPanelTime::GledajVideo() {
    // Noted before the request, so the plot is already known if the reward is reported during the
    // call.
    VremeReklama = KojeVreme;
    adsKovo::ShowRewardVide0(VideoRewards::kHranaUbrzaj);
}

void GasiPanelTime::KupiDijamant() {
    TimerDzak* timer = IfStarted(Managers::DzakTimer);
    DiamantDisplay* diamonds = IfStarted(Managers::Diamant);
    if (!timer || !diamonds || !timer->Growing(KojeVreme)) return;
    // Exactly 2 diamonds are enough; with 1 the error sound plays and nothing is charged.
    if (diamonds->value < kDiamonds) {
        if (AudioManager* audio = Managers::AudioUi) audio->ErrorFunc();
        return;
    }
    // The charge and the speed-up share one group of preference writes, and the flush comes after
    // both.
    engine::PlayerPrefs::WriteTogether([&] {
        diamonds->RemoveCoins(kDiamonds);
        timer->Ubrzaj(KojeVreme);
    });
    engine::PlayerPrefs::Save();
}

const engine::MethodTable& GasiPanelTime::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GasiPanelTime>()
                                                 .Add("Close", &GasiPanelTime::Close)
                                                 .Add("GledajVideo", &GasiPanelTime::GledajVideo)
                                                 .Add("KupiDijamant", &GasiPanelTime::KupiDijamant)
                                                 .AddRoutine(kPrikazi, &GasiPanelTime::Prikazi);
    return table;
}
