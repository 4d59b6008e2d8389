#pragma once
#include "engine/core/Behaviour.h"
#include "host/ads/VideoRewards.h"

namespace engine {
class AudioSource;
class Text;
}

// The player's car of the car game, on "car" ("Odgledano" arrives here): what it meets on
// the road, and the continue offer after a crash while a rewarded video is ready. Each
// diamond picked up is added to "DiamantMini" at once.
//
// Log line: "GAMEOVER VIDEOOO!!!!!" (the continue video asked for).
class dodaj : public engine::Behaviour {
public:
    static constexpr const char* kObject = VideoRewards::kCarReceiver;
    static constexpr const char* kVideoPosition = VideoRewards::kZaGameOver;
    static constexpr const char* kRewardEvent = "ContinueReward_Cars";
    static constexpr float kSpeedStep = 0.2f;

    engine::Text* Diamanti = nullptr;
    engine::GameObject* VideoReward = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* ContinueVideo = nullptr;
    engine::AudioSource* Novcic = nullptr;
    int diamant = 0;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void PrikaziVideo();
    void Odgledano();
    void Continue();
    void CloseWatch();

    const engine::MethodTable& Methods() const override;

private:
    void SpeedUp();
    void Crash(engine::GameObject& enemy);
    void PickCoin(engine::GameObject& coin);
    void PickDiamond(engine::GameObject& diamond);
};
