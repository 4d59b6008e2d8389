// What the room controller does around the adverts: the rewards paid in the house, the
// video-watched panel, the promotion panel and the master volume around them.
#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/Rulet.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "pet/PetVocabulary.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"

using engine::PlayerPrefs;

namespace {
void MasterVolume(engine::AudioMixer* mixer, float decibels) {
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, decibels);
}
} // namespace

void RoomManager::PaySleepVideo() {
    if (!VideoRewards::Payable(VideoRewards::kZaSpavanje, {this})) return;
    Mute();
    Show(odgledaoNapitakSpavanje, true);
    ParkPet();
    PlayerPrefs::Save();
}

void RoomManager::PayWatchedVideo(const std::string& position) {
    // The balance written is the coin manager's: one that has not read the saved coins
    // would write its empty value over them.
    const CoinManager* coin = IfStarted(Managers::Coin);
    if (!VideoRewards::Payable(position, {this, coin})) return;
    Show(Gift, false);
    ParkPet();
    Mute();
    PlayerPrefs::SetInt(PrefKeys::kCoins, coin->value);
    PlayerPrefs::Save();
    OdgledaoVideo();
}

void RoomManager::OpenInterStitial() {
    if (ToiletVisit()) return;
    adsKovo::HideBanner();
    Show(InterStitial, true);
    PetPlays(PetVocabulary::kSettings);
}

// --- The video-watched panel ---------------------------------------------------------------

void RoomManager::OdgledaoVideo() {
    Show(OdgledaoVideoPanel, true);
    Mute();
    // The wheel of fortune on the panel: the watched video grants its spin.
    if (Rulet* wheel = OdgledaoVideoPanel ? OdgledaoVideoPanel->GetComponentInChildren<Rulet>(true) : nullptr)
        wheel->OdgledaoVideo();
}

void RoomManager::CloseVideoKraj() { StartCoroutine(RoomNames::kCloser); }

engine::Routine RoomManager::Closer() {
    co_await engine::Seconds(RoomNames::kCloserDelay);
    MasterVolume(mixer, RoomNames::kAfterPanelVolume);
    Show(OdgledaoVideoPanel, false);
    LoadLastRoom();
    if (Shown(BedRoom) && Character) {
        const float* p = RoomNames::kBedRoomAfterVideo;
        Character->transform().SetLocalPosition({p[0], p[1], p[2]});
    }
}

// --- The promotion panel -----------------------------------------------------------------

void RoomManager::CloseInterStitial() {
    MasterVolume(mixer, RoomNames::kNormalVolume);
    Show(InterStitial, false);
    LoadingFlags::Interstitial = false;
    MasterVolume(mixer, RoomNames::kAfterPanelVolume);
    PetPlays(PetVocabulary::kIdle);
    if (Shown(WC)) goToWC();
    adsKovo::ShowBanner();
    NextItem_func();
}

engine::Routine RoomManager::CloseInterstitial1() {
    co_await engine::Seconds(RoomNames::kCloseDelay);
    CloseInterStitial();
    MasterVolume(mixer, RoomNames::kAfterPanelVolume);
    StartCoroutine(RoomNames::kZvukPali);
    PetPlays(PetVocabulary::kIdle);
}

engine::Routine RoomManager::ZvukPali() {
    co_await engine::Seconds(RoomNames::kZvukPaliDelay);
    MasterVolume(mixer, RoomNames::kNormalVolume);
}
