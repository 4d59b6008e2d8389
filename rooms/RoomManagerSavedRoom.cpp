// The controller's creation and start, and the restore of the saved room: 0.1 s after the
// house starts, at every focus regain, when the video-watched panel closes and when the gift
// box asks. While the tutorial runs the restore re-enters the tutorial's step instead. The
// restore is also the one place that gives the pet its state machine.
#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "host/ads/adsKovo.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"

using engine::PlayerPrefs;
namespace Pet = PetVocabulary;

namespace {
constexpr const char* kTrue = "true";
} // namespace

// The creation step, before the scene's first frame. The saved room is read at once, so that
// a save before the first restore (the focus lost at once) keeps it.
void RoomManager::Awake() {
    lastLoadedRoom = static_cast<Rooms>(PlayerPrefs::GetInt(PrefKeys::kLastLoadedRoom, 0));
    StartCoroutine(RoomNames::kCheckGift);
    Show(MiniGameLoader, false);
    RatePromptCheck();
    Show(LoadingBojankaCanvas, false);
    if (Shown(InterStitial)) adsKovo::HideBanner();
}

// The starting step, once.
void RoomManager::Start() {
    if (!LoadingFlags::ShowSplash) Show(Splash, false);
    if (!Loading1Flags::ShowLoading) Show(ShowLoading, false);
    StartCoroutine(LoadLastRoom1(static_cast<float>(RoomNames::kRestoreDelay)));
    Show(QuitPanel, false);
    if (engine::Animator* pet = Pet()) _anim = pet->runtimeAnimatorController();
    PushNotif = PlayerPrefs::GetString(PrefKeys::kPushNotif, kTrue);
    FloatNotif = PlayerPrefs::GetString(PrefKeys::kFloatNotif, kTrue);
    StartCoroutine(RoomNames::kSacekaj);
}

engine::Routine RoomManager::LoadLastRoom1(float time) {
    co_await engine::Seconds(time);
    LoadLastRoom();
}

// A toggle that is on means the notification is off.
engine::Routine RoomManager::Sacekaj() {
    co_await engine::Seconds(RoomNames::kTogglesDelay);
    if (_PushNotif) _PushNotif->SetIsOn(PushNotif != kTrue);
    if (_FloatNotif) _FloatNotif->SetIsOn(FloatNotif != kTrue);
}

void RoomManager::LoadLastRoom() { Restore(false); }

void RoomManager::Restore(bool atFocus) {
    if (!TutorialDone()) {
        GivePetMachine(Pet::kTutorialMachine);
        Show(SkipButton, true);
        TutorijalMainFunc();
        Show(TutorijalMuzika, true);
        return;
    }
    Show(TutorijalMuzika, false);
    GivePetMachine(Pet::kCharacterMachine);
    Show(SkipButton, false);
    if (LoadingFlags::ShowSplash) {
        Show(Splash, false);
        LoadingFlags::ShowSplash = false;
    }
    if (Loading1Flags::ShowLoading) {
        Show(ShowLoading, false);
        Loading1Flags::ShowLoading = false;
    }
    ReadChildMode();
    const int stored = PlayerPrefs::GetInt(PrefKeys::kLastLoadedRoom, 0);
    lastLoadedRoom = static_cast<Rooms>(stored);

    // At a focus regain the room that is shown is entered again: the bedroom and the settings
    // room do not record themselves, and the mixer records a room the restore does not open.
    if (atFocus) {
        if (Shown(MixerFood)) return gotoFoodMixer();
        if (Shown(BedRoom)) return RestoreRoom(static_cast<int>(Rooms::BedRoom));
        if (Shown(SettingsSoba)) return RestoreRoom(static_cast<int>(Rooms::Settings));
    }
    RestoreRoom(stored);
}

void RoomManager::RestoreRoom(int stored) {
    // A dormant hook for the promotion panel: nothing sets the flag.
    auto promotionHook = [&](bool hideBanner) {
        if (!LoadingFlags::Interstitial) return;
        Show(InterStitial, true);
        PetPlays(Pet::kSettings);
        if (hideBanner) adsKovo::HideBanner();
    };
    // Under the promotion panel or the pause panel the pet waits behind them.
    auto plainRoomAfter = [&](bool logPause) {
        if (Shown(InterStitial)) {
            adsKovo::HideBanner();
            PetPlays(Pet::kArrangment);
        }
        if (Shown(QuitPanel)) {
            if (logPause) engine::Log::Info(RoomNames::kLogPausedRestore);
            ParkPet();
            PetPlays(Pet::kArrangment);
        }
    };
    auto sideRoomAfter = [&] {
        if (Shown(InterStitial)) adsKovo::HideBanner();
        if (Shown(QuitPanel)) ParkPet();
    };

    switch (static_cast<Rooms>(stored)) {
    case Rooms::LivingRoom:
        promotionHook(false);
        goToLivingRoom();
        plainRoomAfter(true);
        break;
    case Rooms::Kitchen:
        promotionHook(true);
        goToKitchen();
        plainRoomAfter(false);
        break;
    case Rooms::WC:
        promotionHook(true);
        goToWC();
        plainRoomAfter(false);
        break;
    case Rooms::BedRoom:
        promotionHook(true);
        goToBedRoom();
        plainRoomAfter(false);
        break;
    case Rooms::Supermarket:
        Show(InterStitial, false);
        goToSupermarket();
        break;
    case Rooms::Presvlacenje:
        Show(InterStitial, false);
        goToPresvlacenje();
        sideRoomAfter();
        break;
    case Rooms::Settings:
        gotoSettings();
        Show(InterStitial, false);
        sideRoomAfter();
        break;
    case Rooms::MiniGames:
        Show(InterStitial, false);
        gotoMiniGames();
        sideRoomAfter();
        break;
    case Rooms::Njiva:
        GoToNJiva();
        break;
    default:  // 8, 9, 11, 12 and any value that names no room, of either sign
        promotionHook(false);
        goToLivingRoom();
        if (Shown(QuitPanel)) {
            ParkPet();
            PetPlays(Pet::kSettings);
        }
        if (Shown(InterStitial)) {
            adsKovo::HideBanner();
            PetPlays(Pet::kSettings);
        }
        break;
    }
}
