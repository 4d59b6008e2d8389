// The room extras around the house: the rate prompt asked at each creation, the share and
// like rewards, the gift poll, the sleep drink's panel, the loader's pending entrance and
// the settings room's notification toggles.
#include <string>

#include "base/AppLinks.h"
#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "base/SavedBalance.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "host/ads/adsKovo.h"
#include "pet/PetVocabulary.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

// The host's part of a button: off the phone there is no host and the button goes on; on
// it, a call the host fails (logged by the call) stops the button there.
bool HostTook(const char* method) {
    return !engine::Application::isDevice() || HostCall::Call(method, {HostProtocol::kNoValue});
}

// A diamond manager that has not started never read the balance: the saved value takes the
// diamonds then.
void Credit(int diamonds) {
    if (DiamantDisplay* manager = IfStarted(Managers::Diamant))
        manager->AddCoins(diamonds);
    else
        SavedBalance::kDiamonds.Add(diamonds);
}

// A toggle that is on means the notification is off.
void StoreNotification(const engine::Toggle* toggle, std::string& value, const char* key) {
    if (!toggle) return;
    value = toggle->isOn() ? kFalse : kTrue;
    PlayerPrefs::SetString(key, value);
}

} // namespace

// --- The rate prompt -------------------------------------------------------------------------

// Each creation of the house counts one start; the third shows the prompt and starts the count
// again. A stored count of 2 or more shows it at once, so no count can overflow.
void RoomManager::RatePromptCheck() {
    if (PlayerPrefs::GetInt(PrefKeys::kRated, 0) != 0 || PlayerPrefs::GetInt(PrefKeys::kDontRate, 0) != 0) return;
    const int starts = PlayerPrefs::GetInt(PrefKeys::kTotalStarts, 0);
    if (starts >= RoomNames::kStartsBeforeRating) {
        ShowRatePrompt();
        PlayerPrefs::SetInt(PrefKeys::kTotalStarts, 0);
    } else {
        PlayerPrefs::SetInt(PrefKeys::kTotalStarts, starts + 1);
    }
    PlayerPrefs::Save();
}

void RoomManager::ShowRatePrompt() {
    Show(rateMenu, true);
    StartCoroutine(RoomNames::kPomeriCharacter);
    NextItem_func();
}

void RoomManager::OtvoriRate() { ShowRatePrompt(); }

void RoomManager::Rate() {
    if (!HostTook(HostProtocol::kRate)) return;
    VratiPoz();
    Show(rateMenu, false);
    PlayerPrefs::SetInt(PrefKeys::kRated, 1);
    PlayerPrefs::Save();
}

void RoomManager::RateLater() {
    Show(rateMenu, false);
    PlayerPrefs::SetInt(PrefKeys::kTotalStarts, RoomNames::kStartsAfterRateLater);
    VratiPoz();
}

void RoomManager::DontRate() {
    Show(rateMenu, false);
    PlayerPrefs::SetInt(PrefKeys::kDontRate, 1);
    VratiPoz();
}

// --- Share and like ----------------------------------------------------------------------------

bool RoomManager::PayOnce(const char* key, int diamonds, Object mark) {
    const bool pay = PlayerPrefs::GetInt(key, 0) == 0;
    PlayerPrefs::WriteTogether([&] {
        if (pay) Credit(diamonds);
        PlayerPrefs::SetInt(key, 1);
    });
    PlayerPrefs::Save();
    if (pay) {
        Show(mark, false);
        if (kolkoDiamonds) kolkoDiamonds->text = std::to_string(diamonds);
    }
    return pay;
}

void RoomManager::share_Adroid() {
    if (!HostTook(HostProtocol::kShare)) return;
    if (PayOnce(PrefKeys::kShared, shareDiam, zlatniciShare)) StartCoroutine(RoomNames::kDajCoinsShare);
}

void RoomManager::Like() {
    engine::Application::OpenURL(AppLinks::kSocialPage);
    if (PayOnce(PrefKeys::kLiked, likeDiam, zlatniciLike)) StartCoroutine(RoomNames::kDajCoinsLike);
}

// What the reward shows: the living room, then the pet parked before the reward panel. The
// diamonds were credited at the tap.
engine::Routine RoomManager::ShowReward() {
    goToLivingRoom();
    co_await engine::Seconds(RoomNames::kRewardStepSeconds);
    PetPlays(PetVocabulary::kArrangment);
    ParkPet();
    Show(PareLikeShare, true);
    co_await engine::Seconds(RoomNames::kRewardStepSeconds);
    PetPlays(PetVocabulary::kArrangment);
}

engine::Routine RoomManager::DajCoinsShare() { return ShowReward(); }

engine::Routine RoomManager::DajCoinsLike() { return ShowReward(); }

void RoomManager::ClosePareDaje() {
    Show(PareLikeShare, false);
    PetPlays(PetVocabulary::kIdle);
    if (Shown(livingRoom)) {
        if (Character) Character->transform().SetPosition(CharacterLivingRoomPostion);
    } else if (Shown(Kitchen)) {
        goToKitchen();
    } else if (Shown(WC)) {
        goToWC();
    } else if (Shown(BedRoom)) {
        goToBedRoom();
    }
}

// Asks for a routine that no behaviour has: nothing happens.
void RoomManager::TestDajCoins() { StartCoroutine(RoomNames::kDajCoins); }

// --- The gift poll ---------------------------------------------------------------------------

engine::Routine RoomManager::CheckGift() {
    for (;;) {
        co_await engine::Seconds(RoomNames::kGiftPollSeconds);
        if (!WardrobeOn() && !ArrangementOn() && Shown(livingRoom)) Show(Gift, adsKovo::IMA_rewardVideo);
    }
}

// --- Panels ------------------------------------------------------------------------------------

void RoomManager::MaseInterstitial() {
    if (!LoadingFlags::mase || Shown(BedRoom)) return;
    PetPlays(PetVocabulary::kUlaz);
    LoadingFlags::mase = false;
}

void RoomManager::CloseSpavanje() {
    Show(odgledaoNapitakSpavanje, false);
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, RoomNames::kNormalVolume);
    goToLivingRoom();
}

// --- The notification toggles ----------------------------------------------------------------

void RoomManager::ToggleFloatNotif() { StoreNotification(_FloatNotif, FloatNotif, PrefKeys::kFloatNotif); }

void RoomManager::TogglePushNotif() { StoreNotification(_PushNotif, PushNotif, PrefKeys::kPushNotif); }

// --- By name -----------------------------------------------------------------------------------

const engine::MethodTable& RoomManager::ExtrasMethods() const {
    using R = RoomManager;
    static const engine::MethodTable table = engine::MethodTable::Of<R>(Behaviour::Methods())
                                                 .Add("OtvoriRate", &R::OtvoriRate)
                                                 .Add("Rate", &R::Rate)
                                                 .Add("RateLater", &R::RateLater)
                                                 .Add("DontRate", &R::DontRate)
                                                 .Add("share_Adroid", &R::share_Adroid)
                                                 .Add("Like", &R::Like)
                                                 .AddRoutine(RoomNames::kDajCoinsShare, &R::DajCoinsShare)
                                                 .AddRoutine(RoomNames::kDajCoinsLike, &R::DajCoinsLike)
                                                 .Add("ClosePareDaje", &R::ClosePareDaje)
                                                 .Add("TestDajCoins", &R::TestDajCoins)
                                                 .AddRoutine(RoomNames::kCheckGift, &R::CheckGift)
                                                 .Add("MaseInterstitial", &R::MaseInterstitial)
                                                 .Add("CloseSpavanje", &R::CloseSpavanje)
                                                 .Add("ToggleFloatNotif", &R::ToggleFloatNotif)
                                                 .Add("TogglePushNotif", &R::TogglePushNotif);
    return table;
}
