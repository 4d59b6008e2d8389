/*
 * Passes the field's and gift boxes' requests on to the room, shelf and pet managers. The managers
 * are looked up again at each call and may be null: a query then answers false, zero or null, and
 * a command does nothing. Callers can therefore use these functions without checks of their own,
 * but get no sign that a command was skipped.
 */
#include "field/FieldRooms.h"

#include <cmath>
#include <limits>

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "host/ads/adsKovo.h"
#include "kitchen/FoodShelfManager.h"
#include "pet/PlayerManager.h"
#include "rooms/RoomManager.h"

namespace {
RoomManager* Room() { return Managers::Room; }
} // namespace

// Asks for the state in the hierarchy, so an object that is itself active under an inactive parent
// counts as not shown.
bool FieldRooms::Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

void FieldRooms::Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

bool FieldRooms::QuitPanelShown() { return Room() && Shown(Room()->QuitPanel); }

bool FieldRooms::LivingRoomOrKitchenShown() {
    const RoomManager* room = Room();
    return room && (Shown(room->livingRoom) || Shown(room->Kitchen));
}

bool FieldRooms::LivingRoomShown() { return Room() && Shown(Room()->livingRoom); }

bool FieldRooms::BedRoomShown() { return Room() && Shown(Room()->BedRoom); }

void FieldRooms::ShowRipePanel(bool shown) {
    if (RoomManager* room = Room()) Show(room->PanelGotovaHrana, shown);
}

void FieldRooms::EnterField() {
    if (RoomManager* room = Room()) room->GoToNJiva();
}

void FieldRooms::EnterSupermarket() {
    if (RoomManager* room = Room()) room->goToSupermarket();
}

void FieldRooms::EnterSupermarketForDrag() {
    if (RoomManager* room = Room()) room->goToSupermarketTutorijal();
}

void FieldRooms::EnterLivingRoom() {
    if (RoomManager* room = Room()) room->goToLivingRoom();
}

void FieldRooms::EnterBedRoom() {
    if (RoomManager* room = Room()) room->goToBedRoom();
}

void FieldRooms::LoadLastRoom() {
    if (RoomManager* room = Room()) room->LoadLastRoom();
}

engine::GameObject* FieldRooms::SeedCloud() { return Managers::FoodShelf ? Managers::FoodShelf->OblakSemena : nullptr; }

engine::GameObject* FieldRooms::SickleCloud() { return Managers::FoodShelf ? Managers::FoodShelf->OblakSrp : nullptr; }

void FieldRooms::SackShelf() {
    if (FoodShelfManager* shelf = Managers::FoodShelf) shelf->GoTODzakcici();
}

void FieldRooms::PetPlays(const std::string& state) {
    if (PlayerManager* pet = Managers::Player)
        if (pet->anim) pet->anim->Play(state);
}

// Moves the pet to the room's pause position without deactivating it; the room entered afterwards
// has to place it again.
void FieldRooms::ParkPet() {
    if (RoomManager* room = Room())
        if (room->Character) room->Character->transform().SetPosition(room->PausePosition);
}

bool FieldRooms::TimeAwayComputed() { return Managers::Player && Managers::Player->timePassedComputed(); }

// Whole seconds with the fraction cut off: 59.9 gives 59. A missing pet, NaN, an infinity, zero
// and a negative time all give 0. Callers that must tell "no time away" from "not known yet" ask
// TimeAwayComputed first.
std::int64_t FieldRooms::TimeAway() {
    const PlayerManager* pet = Managers::Player;
    if (!pet || !std::isfinite(pet->_timePassed) || pet->_timePassed <= 0.f) return 0;
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    // As a float the 64-bit maximum rounds up to 2^63, which no longer fits, so the comparison
    // must include equality; the cast is reached only by values that fit.
    return pet->_timePassed >= static_cast<float>(kMost) ? kMost : static_cast<std::int64_t>(pet->_timePassed);
}

void FieldRooms::SetMasterVolume(float db) {
    RoomManager* room = Room();
    engine::AudioMixer* mixer = room ? room->mixer : nullptr;
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, db);
}

// The curtain clip stays set on the shared source, so a later PlayRoomSound plays it again unless
// another clip was set in between.
void FieldRooms::PlayCurtain() {
    RoomManager* room = Room();
    if (!room || !room->GlobalAudioSource) return;
    room->GlobalAudioSource->SetClip(room->ShowerCurtainClose);
    room->GlobalAudioSource->Play();
}

void FieldRooms::PlayRoomSound() {
    if (RoomManager* room = Room())
        if (room->GlobalAudioSource) room->GlobalAudioSource->Play();
}

void FieldRooms::HideBanner() { adsKovo::HideBanner(); }
