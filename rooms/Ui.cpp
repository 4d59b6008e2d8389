/*
 * Opens and closes the shop panel and switches the rest of the screen to match. OpenShop checks
 * its conditions, then shows the panel, hides the pet's colliders and the buttons, and raises the
 * flags. CloseBUYfree puts the shown room back in order, clears the flags and ends in CloseMain,
 * which gives the colliders and buttons back. funcOpenPanel and OpenFreePanelFunc change no flags;
 * they bring panels in line with flags set earlier. The managers are reached through globals that
 * may be null, so they are checked before use.
 */
#include "rooms/Ui.h"

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PlayerPrefs.h"
#include "host/ads/adsKovo.h"
#include "pet/ArrangementManager.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"
#include "pet/WardrobeMenager.h"
#include "rooms/RoomManager.h"
#include "rooms/RoomNames.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
constexpr const char* kLogDressingRoom = "HEREEE";
constexpr const char* kAwakeInBed = "SpavacaIdleBudan";
constexpr float kCloseWait = 0.2f;

// Compares with the object's own flag, so SetActive runs only on a change. A null object is
// skipped, which lets a panel stay unassigned.
void Show(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Asks about the whole hierarchy, unlike Show: an object that is switched on under a hidden parent
// counts as not shown.
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

void PetPlays(const char* state) {
    if (Managers::Player && Managers::Player->anim) Managers::Player->anim->Play(state);
}
} // namespace

void Ui::Start() {
    // OpenPanel is static and outlives this object, so a true left by an earlier Ui would carry
    // over without this reset.
    OpenPanel = false;
    freecoinsbool = false;
    buycoinspanelbool = false;
}

void Ui::PetTouches(bool shown) {
    if (RoomManager* room = Managers::Room)
        for (GameObject* collider : {room->headCollider, room->eatCollider, room->playCollider, room->footCollider})
            Show(collider, shown);
}

void Ui::OpenShop() {
    if (Managers::Player && Managers::Player->wc && Managers::Player->wc->numberTwo) return;
    // With nothing stored the default is kOnSale, so the sale counts as on until another value is
    // saved.
    const std::string sale = PlayerPrefs::GetString(PrefKeys::kImaProdaja, kOnSale);
    adsKovo::HideBanner();
    if (!PlayerPrefs::HasKey(PrefKeys::kFirstLaunch) || sale != kOnSale) return;
    adsKovo::HideBanner();
    const bool arranging = Managers::Arrangement && Managers::Arrangement->isActiveArrangment;
    const bool dressing = Managers::Wardrobe && Managers::Wardrobe->isActiveWarderobe;
    RoomManager* room = Managers::Room;
    if (arranging || dressing || (room && Shown(room->QuitPanel))) return;
    OpenShopBool = true;
    Show(ShopPanelMain, true);
    PetPlays(PetVocabulary::kArrangment);
    freecoinsbool = true;
    OpenPanel = true;
    PetTouches(false);
    if (room) Show(room->ButonsMain, false);
    Show(SettingsButton, false);
    adsKovo::HideBanner();
}

void Ui::CloseBUYfree() {
    Show(ShopPanelMain, false);
    if (RoomManager* room = Managers::Room) {
        // The rooms are tried in this order and only the first one shown is handled.
        if (Shown(room->livingRoom)) {
            room->goToLivingRoom();
        } else if (Shown(room->Presvlacenje1)) {
            engine::Log::Info(kLogDressingRoom);
            ArrangementManager* arrangement = Managers::Arrangement;
            // A one-time request: a stored 1 shows the button on this close, any other value hides
            // it. The read must come before the reset to 0 below, or the button would never show.
            if (arrangement) Show(arrangement->BuyNowButton, PlayerPrefs::GetInt(PrefKeys::kOtvorenBuyNow, 0) == 1);
            PlayerPrefs::SetInt(PrefKeys::kOtvorenBuyNow, 0);
            room->goToPresvlacenje();
            Show(room->ButonsMain, false);
        } else if (Shown(room->Kitchen)) {
            room->goToKitchen();
        } else if (Shown(room->WC)) {
            room->goToWC();
        } else if (Shown(room->BedRoom)) {
            // The bedroom has no goTo call here: the pet is posed and put back at its bedroom
            // position and rotation directly.
            PetPlays(kAwakeInBed);
            if (room->Character) {
                room->Character->transform().SetPosition(room->CharacterBedRoomPostion);
                room->Character->transform().SetRotation(engine::Quaternion::Euler(room->CharacterBedRoomRotation));
            }
        }
    }
    adsKovo::ShowBanner();
    freecoinsbool = false;
    buycoinspanelbool = false;
    CloseMain();
}

void Ui::CloseMain() {
    OpenPanel = false;
    PetTouches(true);
    Show(SettingsButton, true);
    // The dressing room keeps the main buttons hidden; in any other room they come back.
    if (RoomManager* room = Managers::Room) Show(room->ButonsMain, !Shown(room->Presvlacenje1));
    StartCoroutine(Close(kCloseWait));
}

engine::Routine Ui::Close(float Time) { co_await engine::Seconds(Time); }

void Ui::funcOpenPanel() {
    // The panel is the opposite of Rooms and Icons: with OpenPanel true the shop shows and both of
    // those hide.
    Show(ShopPanelMain, OpenPanel);
    Show(Rooms, !OpenPanel);
    Show(Icons, !OpenPanel);
}

void Ui::OpenFreePanelFunc() { Show(BuyCoinsPanel, freecoinsbool); }

const engine::MethodTable& Ui::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Ui>()
                                                 .Add(kOpenShop, &Ui::OpenShop)
                                                 .Add(RoomNames::kCloseBUYfree, &Ui::CloseBUYfree)
                                                 .Add("CloseMain", &Ui::CloseMain)
                                                 .Add("funcOpenPanel", &Ui::funcOpenPanel)
                                                 .Add("OpenFreePanelFunc", &Ui::OpenFreePanelFunc)
                                                 .Add("OpenFree", &Ui::OpenFree)
                                                 .Add("OpenBuy", &Ui::OpenBuy)
                                                 .Add("DeacRooms", &Ui::DeacRooms)
                                                 .Add("OpenCoinsPanelFunc", &Ui::OpenCoinsPanelFunc);
    return table;
}
