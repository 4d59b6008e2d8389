#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

// What the two gift boxes share: the popup offering a rewarded video ("MainScena"), the
// box's collider, and the way back to the room shown (the living room or the bedroom) when
// the popup closes. The wheel of fortune follows once the video is reported watched.
class GiftBox : public engine::Behaviour {
public:
    // The popup's No button.
    virtual void NoPress();
    // The popup's video button.
    virtual void ShowVideo1();
    engine::Routine KockaOpet();
    const engine::MethodTable& Methods() const override;

    engine::GameObject* Gift1 = nullptr;  // the popup
    engine::Collider* Kocka = nullptr;    // the box's collider

    static constexpr const char* kMainScena = "MainScena";
    static constexpr const char* kKockaOpet = "KockaOpet";
    static constexpr float kColliderAgain = 0.1f;
    static constexpr float kBedRoomPetX = -2.45f, kBedRoomPetY = -1.12f, kBedRoomPetZ = -52.13f;

protected:
    void Collider(bool on);
    // The popup shown over the parked pet.
    void OpenPopup();
    // The popup hidden and the room shown entered again; false when neither room is shown.
    bool BackToRoom(float volumeDb, bool withVolume);
    // The video asked for and the room shown entered again with the pet.
    void WatchAndReturn(float volumeDb, bool withVolume);
};
