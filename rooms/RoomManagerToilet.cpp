// The toilet room's entry and the toilet visit: with the toilet meter at 30 or below and
// the pet awake, the pet sits on the toilet and the meter rises; at the rise's end the meter
// calls the entry again, which takes the pet off the toilet, and 2 s later the door closes
// and the buttons come back.
#include "base/LoaderFlags.h"
#include "base/PrefKeys.h"
#include "core/CameraManager.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/adsKovo.h"
#include "kitchen/DragFood.h"
#include "pet/ArrangementManager.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"
#include "rooms/Ui.h"

using engine::PlayerPrefs;
namespace Pet = PetVocabulary;

// Both starts and ends a toilet visit: the meter calls it again when its rise ends, and the
// meter's value, uWcJe and whether WC is already shown decide which branch runs. The room is shown
// and recorded only after that decision.
void RoomManager::goToWC() {
    DragFood::vucemHranu = false;
    DestroyFoam();
    HideRooms({SenkaDesna, SenkaLeva});
    if (Managers::CameraRooms) Managers::CameraRooms->CamToWc();
    Show(LoadingRunnerPanel, false);
    StartCoroutine(RoomNames::kPaliSviProcenti);
    DetachPet();
    HideRooms({NjivaObject, KolajderZvuk, ShowerWc, MixerFood});

    if (Shown(InterStitial) && LevelUpShown())
        adsKovo::HideBanner();
    else
        adsKovo::ShowBanner();

    Show(ButonsMain, !Ui::OpenPanel);
    Show(SleepPotion, false);
    DestroyZEf();

    WCManager* meter = Managers::Player ? Managers::Player->wc : nullptr;
    engine::Animator* pet = Pet();
    const bool done = TutorialDone();
    // With OpenPause set, the pet, the meter and the recorded room stay as they are; only the
    // steps around this block run.
    if (!OpenPause) {
        if (!ToiletVisit()) {
            HideRooms({Play1, WarderobeIcon});
            PlayRoomSound(NexTRoom);
        }
        PetColliders(true, true, true, true, false);
        Show(HUD, true);

        const float value = meter ? meter->value : 0.f;
        // Exactly 30 starts a visit, since this test comes before the >= below. With no meter or a
        // sleeping pet neither branch runs, but the room still opens.
        if (meter && value <= RoomNames::kVisitAtMost && PetAwake()) {
            // Tells the later call that a visit is to be ended; Skip also reads it, through
            // EndToiletVisit.
            uWcJe = true;
            meter->numberTwo = true;
            // The rise must carry the value above 30: at 30 or below, the meter's closing call
            // would start another visit.
            meter->IncWCValue(done ? RoomNames::kVisitRise : RoomNames::kTutorialVisitRise);
            PetScale(KadaScale);
            // Alternates 0 and 1: the tutorial's -1 becomes 0, 0 becomes 1, and 1 goes back to 0.
            WcBrojac = WcBrojac + 1 >= 2 ? 0 : WcBrojac + 1;
            PlayerPrefs::SetInt(PrefKeys::kWcBroj, WcBrojac);
            const int saved = PlayerPrefs::GetInt(PrefKeys::kWcBroj, 0);
            // Animator parameters are touched only after the tutorial, because until then Restore
            // gives the pet a different state machine.
            if (done && pet) pet->SetInteger(Pet::kWcBrojac, saved);
            if (GlobalAudioSource) GlobalAudioSource->SetVolume(RoomNames::kVisitSoundVolume);
            PlaceCharacter(CharacterWCPostionToilet, CharacterWCRotationToilet);
            Buttons(false, false, false, false);
            PetColliders(false, false, false, Shown(footCollider2), false);
            PetScale(WcToiletScale);

            // The animator holds the last variant, and the field alone counts during the tutorial.
            // A read of 0 gives 1, 1 gives 2, and 2 gives 3, which wraps to 1. Variant 2 is the
            // one with the sound and the opening door.
            if (done && pet) brojacWc = pet->GetInteger(Pet::kWcanimacije);
            brojacWc += 1;
            if (brojacWc >= 3 || brojacWc == 0) brojacWc = 1;
            if (done && pet) pet->SetInteger(Pet::kWcanimacije, brojacWc);
            if (brojacWc == 2) {
                PlayRoomSound(MaleUrinating);
                if (Vrata) Vrata->Play(RoomNames::kDoorOpens);
                PetPlays(Pet::kTrecaWc);
            } else {
                PetPlays(Pet::kDrugaWc);
            }
            Buttons(false, false, false, false);
            PetColliders(false, false, false, Shown(footCollider2), false);
        } else if (meter && value >= RoomNames::kVisitAtMost && PetAwake()) {
            PetColliders(true, true, true, Shown(footCollider2), true);
            // WC is shown further down, so here it still tells whether the room was open before
            // this call. A visit ends only if it was; otherwise the pet is placed as a new
            // arrival.
            if (uWcJe && Shown(WC)) {
                uWcJe = false;
                if (brojacWc == 0 || brojacWc == 2) PetPlays(Pet::kWcIzlazi);
                Buttons(false, false, false, false);
                PetColliders(false, false, false, Shown(footCollider2), false);
                StartCoroutine(kOterajNapred);
            } else if (!Shown(WC)) {
                engine::Log::Info(RoomNames::kLogWcArrival);
                if (!LevelUpShown()) PetPlays(Pet::kIdle);
                PlaceCharacter(CharacterWCPostion, CharacterWCRotation);
                PetScale(KadaScale);
                Buttons(true, true, false, true);
            } else {
                // The room is entered again with no visit to end, as at a focus regain: the pet
                // goes back to its standing place and the door closes.
                engine::Log::Info(RoomNames::kLogWcAgain);
                if (Vrata) Vrata->Play(RoomNames::kDoorCloses);
                Buttons(true, true, false, true);
                PlaceCharacter(CharacterWCPostion, CharacterWCRotation);
                PetScale(KadaScale);
                engine::Log::Info(RoomNames::kLogWcAgainPlaced);
                if (!LevelUpShown()) PetPlays(Pet::kIdle);
            }
        }

        HideRooms({livingRoom, Kitchen});
        Show(WC, true);
        HideRooms({BedRoom, Supermarket});
        // Set before the save, so that the next restore finds this room.
        lastLoadedRoom = Rooms::WC;
        isInBedRoom = false;
        SaveLastRoom();
        DestroyZEf();
        LoadingFlags::Interstitial = false;
        Show(CanvasWC, true);
        Show(HudCanvas, true);
    }

    if (done) {
        for (Object o : {ReklamaIkonicaWc, KofaTutorijal, Sundjer}) Show(o, true);
    } else {
        HideRooms({MiniGameIconica, PrstWc, KofaTutorijal, Sundjer});
        Enable(WcButton, false);
        Enable(EatButton, false);
        // Has no effect once the tutorial is past the toilet step, so coming back here from the
        // kitchen step keeps step 4.
        AdvanceTutorial(RoomNames::kStepToilet, true);
    }
    BannerUnlessShop();
}

engine::Routine RoomManager::OterajNapred() {
    Buttons(false, false, false, false);
    PetColliders(false, false, false, Shown(footCollider2), false);
    // For both visit variants the pet leaves the toilet before the wait, while its colliders come
    // back only after it.
    if (brojacWc == 1 || brojacWc == 2) {
        PlaceCharacter(CharacterWCPostion, CharacterWCRotation);
        PetScale(KadaScale);
        PetPlays(Pet::kIdle);
        Buttons(true, true, false, true);
    }
    co_await engine::Seconds(RoomNames::kDoorDelay);
    if (Vrata) Vrata->Play(RoomNames::kDoorCloses);
    PlaceCharacter(CharacterWCPostion, CharacterWCRotation);
    PetScale(KadaScale);
    Buttons(true, true, false, true);
    PetColliders(true, true, true, Shown(footCollider2), true);
    // The visit is over: the room's sounds are heard at their own volume again.
    if (GlobalAudioSource) GlobalAudioSource->SetVolume(1.f);
}

// The living room and the kitchen cut the door's wait short; the room's sounds come back
// all the same.
void RoomManager::StopOterajNapred() {
    // With no door wait running the volume is left alone, so a visit still in progress keeps its
    // lowered sound.
    if (RunningCount(kOterajNapred) == 0) return;
    // Finds the routine by name, so goToWC must start it by that same name.
    StopCoroutine(std::string(kOterajNapred));
    if (GlobalAudioSource) GlobalAudioSource->SetVolume(1.f);
}

engine::Routine RoomManager::gotoWCS(float time) {
    co_await engine::Seconds(time);
    goToWC();
}

engine::Routine RoomManager::UWCJE() {
    Show(LoadingRunnerPanel, false);
    co_await engine::Seconds(RoomNames::kOnToiletSeconds);
    PlaceCharacter(CharacterWCPostion, CharacterWCRotation);
    PetScale(KadaScale);
}

// The argument is ignored; the wait is a fixed 0.3 s.
engine::Routine RoomManager::SminkanjeGo(float /*Vremence*/) {
    co_await engine::Seconds(RoomNames::kSminkanjeDelay);
    if (Managers::Arrangement) Managers::Arrangement->ArrangementMode(false);
    goToWC();
}
