/*
 * Holds the shared effects of an answer to the age question, as static steps that AgeGenerator and
 * AgePanel call in their own order; it keeps no state itself.
 */
#include "rooms/age/AgeAnswer.h"

#include <optional>

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "core/sound/ClipPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "pet/PlayerManager.h"
#include "rooms/RoomManager.h"

void AgeAnswer::SetChildMode(int& own, int childMode) {
    // The flag lives in three places that must agree: the panel's copy, the room controller's Age1
    // and the preferences. The preference is written even without a room controller.
    own = childMode;
    if (RoomManager* room = Managers::Room) room->Age1 = childMode;
    engine::PlayerPrefs::SetInt(PrefKeys::kChildMode, childMode);
}

void AgeAnswer::HideQuestion() {
    if (RoomManager* room = Managers::Room)
        if (room->Age) room->Age->SetActive(false);
}

void AgeAnswer::NextTutorialStep() {
    // Only the key's presence counts, not its value: once it exists, answers no longer move the
    // tutorial.
    if (engine::PlayerPrefs::HasKey(PrefKeys::kFirstLaunch)) return;
    if (Managers::Player && Managers::Player->anim) Managers::Player->anim->Play(kPetStarts);
    if (RoomManager* room = Managers::Room) room->Korak1();
}

void AgeAnswer::PlayCurtain(const std::string& owner) {
    RoomManager* room = Managers::Room;
    ClipPlayer::Play(room ? room->GlobalAudioSource : nullptr, room ? room->ShowerCurtainClose : nullptr, std::nullopt, owner);
}
