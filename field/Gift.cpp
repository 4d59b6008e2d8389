/*
 * Handles the living room's gift box from the pet's hint animation to the popup. Enabling shows
 * the closed box and may start the animation, a tap message opens the popup, and its two buttons
 * return to the room through GiftBox with a volume of their own.
 */
#include "field/Gift.h"

#include "core/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "field/FieldRooms.h"
#include "rooms/RoomManager.h"

namespace {
constexpr const char* kGiftAnimacija = "GiftAnimacija";
}

void Gift::OnEnable() {
    Collider(true);
    FieldRooms::Show(Gift1, false);
    if (!dalAnim) StartCoroutine(kGiftAnimacija);
}

engine::Routine Gift::GiftAnimacija() {
    // dalAnim is set only after this wait and blocks further animations until ShowVideo1 clears
    // it.
    co_await engine::Seconds(kAnimDelay);
    Broji += 1;
    if (Broji == 1) {
        FieldRooms::PetPlays(kGiftAnim);
    } else if (Broji > 1) {
        // Broji runs 1, 0, 1, 0, so the first call plays GiftAnim and the second GiftAnim1.
        Broji = 0;
        FieldRooms::PetPlays(kGiftAnim1);
    }
    dalAnim = true;
}

void Gift::Otvori(const std::string&) {
    FieldRooms::SetMasterVolume(kMuted);
    RoomManager* room = Managers::Room;
    if (room && FieldRooms::Shown(room->InterStitial)) return;
    FieldRooms::PetPlays(kSettings);
    FieldRooms::PlayCurtain();
    Collider(false);
    OpenPopup();
}

void Gift::NoPress() { BackToRoom(kNoVolume, true); }

void Gift::ShowVideo1() {
    dalAnim = false;
    WatchAndReturn(kVideoVolume, true);
}

const engine::MethodTable& Gift::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Gift>(GiftBox::Methods())
                                                 .Add("Otvori", &Gift::Otvori)
                                                 .AddRoutine(kGiftAnimacija, &Gift::GiftAnimacija);
    return table;
}
