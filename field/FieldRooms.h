#pragma once
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

// What the field and the rewards ask of the house around them, in one place: which room or
// panel is shown, the room entries they call, the pet's state and its time away.
class FieldRooms {
public:
    static bool Shown(const engine::GameObject* o);
    static void Show(engine::GameObject* o, bool shown);

    // The pause and quit panel is shown: the field's touches are ignored.
    static bool QuitPanelShown();
    static bool LivingRoomOrKitchenShown();
    static bool LivingRoomShown();
    static bool BedRoomShown();
    static void ShowRipePanel(bool shown);

    static void EnterField();
    static void EnterSupermarket();
    // The supermarket entry of food and sack drags.
    static void EnterSupermarketForDrag();
    static void EnterLivingRoom();
    static void EnterBedRoom();
    static void LoadLastRoom();

    // The seed and sickle clouds of the field.
    static engine::GameObject* SeedCloud();
    static engine::GameObject* SickleCloud();
    // The supermarket switched to the sack shelf.
    static void SackShelf();

    // The pet plays a state; parked where full-screen panels hide it.
    static void PetPlays(const std::string& state);
    static void ParkPet();
    // The pet's time away, in whole seconds, once computed for this start of the house.
    static bool TimeAwayComputed();
    static std::int64_t TimeAway();

    // The mixer's master volume; the room's sound source with the curtain clip, or with the
    // clip it has.
    static void SetMasterVolume(float db);
    static void PlayCurtain();
    static void PlayRoomSound();
    static void HideBanner();

    FieldRooms() = delete;
};
