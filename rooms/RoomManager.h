#pragma once
#include <string>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class AudioMixer;
}

// The room controller of the house; it grows with the rooms. A room or panel is current
// while its object is shown. Once started it hands the adverts the house's objects they
// act on (adsKovo::SetHouse).
class RoomManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;
    void OnDestroy() override;

    // Rooms.
    engine::GameObject* livingRoom = nullptr;
    engine::GameObject* Kitchen = nullptr;
    engine::GameObject* BedRoom = nullptr;
    engine::GameObject* WC = nullptr;
    engine::GameObject* Supermarket = nullptr;
    // Panels and offers.
    engine::GameObject* ShopPanel = nullptr;
    engine::GameObject* NapitakPare = nullptr;
    engine::GameObject* Gift = nullptr;
    engine::GameObject* InterStitial = nullptr;
    engine::GameObject* odgledaoNapitakSpavanje = nullptr;
    engine::GameObject* OdgledaoVideoPanel = nullptr;
    engine::Animator* Baner = nullptr;
    engine::AudioMixer* mixer = nullptr;
    // The pet and where it is parked behind full-screen panels.
    engine::GameObject* Character = nullptr;
    engine::Vector3 PausePosition{};
    // The pause panel was opened by the back key.
    bool OpenPause = false;

    // The colouring book's way in: the pet poses, the banner and the runner's loading panel
    // go, and the colouring book's loading screen (its loader enters scene 10) is shown.
    engine::GameObject* LoadingRunnerPanel = nullptr;
    engine::GameObject* LoadingBojankaCanvas = nullptr;
    void GoToBojanka();

    // Reached by the mini-games room; the room moves fill them in.
    void gotoMiniGames() {}   // enters the mini-games room
    void goToLivingRoom() {}  // enters the living room
    void NextItem_func() {}   // plays the next-item sound

    // The video-watched panel: shown over the muted house.
    void OdgledaoVideo();

    // Rewarded videos paid in the house (the advert manager sends them by name; each
    // passes VideoRewards::Payable first): the sleep drink's video, and any position that
    // has no reward of its own, which saves the coins and opens the video-watched panel.
    void PaySleepVideo();
    void PayWatchedVideo(const std::string& position);
    // The promotion icons' opening of the promotion panel: not during a toilet visit.
    void OpenInterStitial();

    const engine::MethodTable& Methods() const override;

private:
    void Mute();
    void ParkPet();
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
