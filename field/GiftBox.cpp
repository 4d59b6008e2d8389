/*
 * Opens the gift popup, asks for its video and brings the player back to the room behind it.
 * Opening sets the room's OpenPause flag and parks the pet; the two ways back clear the flag, but
 * only when the living room or the bedroom is shown. The derived boxes choose whether the volume
 * changes too.
 */
#include "field/GiftBox.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "field/FieldRooms.h"
#include "host/ads/adsKovo.h"
#include "rooms/RoomManager.h"

namespace {
constexpr float kNoPressVolume = -3.6f;
} // namespace

void GiftBox::Collider(bool on) {
    if (Kocka) Kocka->SetEnabled(on);
}

void GiftBox::OpenPopup() {
    FieldRooms::Show(Gift1, true);
    FieldRooms::ParkPet();
    if (RoomManager* room = Managers::Room) room->OpenPause = true;
}

engine::Routine GiftBox::KockaOpet() {
    co_await engine::Seconds(kColliderAgain);
    Collider(true);
}

// When neither room is shown, the popup and OpenPause stay as they are, though the collider and a
// requested volume have already been set. volumeDb counts only if withVolume is true.
bool GiftBox::BackToRoom(float volumeDb, bool withVolume) {
    Collider(true);
    if (withVolume) FieldRooms::SetMasterVolume(volumeDb);
    RoomManager* room = Managers::Room;
    // Read before a room entry is called, since that call may change which room is shown.
    const bool living = FieldRooms::LivingRoomShown();
    if (!living && !FieldRooms::BedRoomShown()) return false;
    FieldRooms::Show(Gift1, false);
    if (room) room->OpenPause = false;
    if (living)
        FieldRooms::EnterLivingRoom();
    else
        FieldRooms::EnterBedRoom();
    StartCoroutine(kKockaOpet);
    return true;
}

void GiftBox::NoPress() { BackToRoom(kNoPressVolume, false); }

void GiftBox::ShowVideo1() { WatchAndReturn(0.f, false); }

void GiftBox::WatchAndReturn(float volumeDb, bool withVolume) {
    Collider(true);
    adsKovo::ShowRewardVide0(kMainScena);
    FieldRooms::Show(Gift1, false);
    RoomManager* room = Managers::Room;
    // Wakes the pet and clears the pause flag before the room is entered. With neither room shown
    // it does not run, and only the popup is hidden.
    auto back = [&] {
        if (withVolume) FieldRooms::SetMasterVolume(volumeDb);
        Collider(true);
        if (room && room->Character) room->Character->SetActive(true);
        if (room) room->OpenPause = false;
    };
    if (FieldRooms::LivingRoomShown()) {
        back();
        FieldRooms::EnterLivingRoom();
    }
    if (FieldRooms::BedRoomShown()) {
        back();
        FieldRooms::LoadLastRoom();
        // Placed after LoadLastRoom, so this position is the one that stays if the room load moves
        // the pet.
        if (room && room->Character) room->Character->transform().SetLocalPosition({kBedRoomPetX, kBedRoomPetY, kBedRoomPetZ});
    }
}

// Gift and Gift12 build their tables on this one, which keeps the buttons and the KockaOpet
// routine reachable by name on them.
const engine::MethodTable& GiftBox::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GiftBox>()
                                                 .Add("NoPress", &GiftBox::NoPress)
                                                 .Add("ShowVideo1", &GiftBox::ShowVideo1)
                                                 .AddRoutine(kKockaOpet, &GiftBox::KockaOpet);
    return table;
}
