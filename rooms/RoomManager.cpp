#include "rooms/RoomManager.h"

#include "base/PrefKeys.h"
#include "core/CoinManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/HouseMessages.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
constexpr float kMutedVolume = -80.f;
constexpr const char* kPetSettings = "Settings";
constexpr const char* kPoseForBojanka = "Arrangment";

void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
} // namespace

void RoomManager::Startup() {
    status_ = ManagerStatus::Started;
    adsKovo::SetHouse({livingRoom, ShopPanel, NapitakPare, Gift, Baner}, this);
}

void RoomManager::OnDestroy() { adsKovo::LeaveHouse(this); }

void RoomManager::Mute() {
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMutedVolume);
}

void RoomManager::ParkPet() {
    if (Character) Character->transform().SetPosition(PausePosition);
}

void RoomManager::OdgledaoVideo() {
    SetShown(OdgledaoVideoPanel, true);
    Mute();
}

void RoomManager::PaySleepVideo() {
    if (!VideoRewards::Payable(VideoRewards::kZaSpavanje, {this})) return;
    Mute();
    SetShown(odgledaoNapitakSpavanje, true);
    ParkPet();
    PlayerPrefs::Save();
}

void RoomManager::PayWatchedVideo(const std::string& position) {
    // The balance written is the coin manager's: one that has not read the saved coins
    // would write its empty value over them.
    const CoinManager* coin = IfStarted(Managers::Coin);
    if (!VideoRewards::Payable(position, {this, coin})) return;
    SetShown(Gift, false);
    ParkPet();
    Mute();
    PlayerPrefs::SetInt(PrefKeys::kCoins, coin->value);
    PlayerPrefs::Save();
    OdgledaoVideo();
}

void RoomManager::OpenInterStitial() {
    const PlayerManager* player = Managers::Player;
    if (player && player->wc && player->wc->numberTwo) return;
    adsKovo::HideBanner();
    SetShown(InterStitial, true);
    if (player && player->anim) player->anim->Play(kPetSettings);
}

void RoomManager::GoToBojanka() {
    if (Managers::Player && Managers::Player->anim) Managers::Player->anim->Play(kPoseForBojanka);
    SetShown(LoadingRunnerPanel, false);
    adsKovo::HideBanner();
    SetShown(LoadingBojankaCanvas, true);
}

const engine::MethodTable& RoomManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<RoomManager>(Behaviour::Methods())
                                                 .Add("GoToBojanka", &RoomManager::GoToBojanka)
                                                 .Add("OdgledaoVideo", &RoomManager::OdgledaoVideo)
                                                 .Add(HouseMessages::kPaySleepVideo, &RoomManager::PaySleepVideo)
                                                 .Add(HouseMessages::kPayWatchedVideo, &RoomManager::PayWatchedVideo)
                                                 .Add(HouseMessages::kOpenInterStitial, &RoomManager::OpenInterStitial);
    return table;
}
