#include "field/FieldRooms.h"

#include <cmath>
#include <limits>

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "host/ads/adsKovo.h"
#include "pet/PlayerManager.h"
#include "rooms/RoomManager.h"

namespace {
RoomManager* Room() { return Managers::Room; }
} // namespace

bool FieldRooms::Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

void FieldRooms::Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

bool FieldRooms::QuitPanelShown() { return false; }

bool FieldRooms::LivingRoomOrKitchenShown() {
    const RoomManager* room = Room();
    return room && (Shown(room->livingRoom) || Shown(room->Kitchen));
}

bool FieldRooms::LivingRoomShown() { return Room() && Shown(Room()->livingRoom); }

bool FieldRooms::BedRoomShown() { return Room() && Shown(Room()->BedRoom); }

void FieldRooms::ShowRipePanel(bool) {}

void FieldRooms::EnterField() {}

void FieldRooms::EnterSupermarket() {}

void FieldRooms::EnterSupermarketForDrag() {}

void FieldRooms::EnterLivingRoom() {
    if (RoomManager* room = Room()) room->goToLivingRoom();
}

void FieldRooms::EnterBedRoom() {}

void FieldRooms::LoadLastRoom() {}

engine::GameObject* FieldRooms::SeedCloud() { return nullptr; }

engine::GameObject* FieldRooms::SickleCloud() { return nullptr; }

void FieldRooms::SackShelf() {}

void FieldRooms::PetPlays(const std::string& state) {
    if (PlayerManager* pet = Managers::Player)
        if (pet->anim) pet->anim->Play(state);
}

void FieldRooms::ParkPet() {
    if (RoomManager* room = Room())
        if (room->Character) room->Character->transform().SetPosition(room->PausePosition);
}

bool FieldRooms::TimeAwayComputed() { return false; }

std::int64_t FieldRooms::TimeAway() {
    const PlayerManager* pet = Managers::Player;
    if (!pet || !std::isfinite(pet->_timePassed) || pet->_timePassed <= 0.f) return 0;
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    return pet->_timePassed >= static_cast<float>(kMost) ? kMost : static_cast<std::int64_t>(pet->_timePassed);
}

void FieldRooms::SetMasterVolume(float db) {
    RoomManager* room = Room();
    engine::AudioMixer* mixer = room ? room->mixer : nullptr;
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, db);
}

void FieldRooms::PlayCurtain() {}

void FieldRooms::PlayRoomSound() {}

void FieldRooms::HideBanner() { adsKovo::HideBanner(); }
