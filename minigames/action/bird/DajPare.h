#pragma once
#include "engine/core/Behaviour.h"

// The bird game's game over, on "Dupli": at the bird's death it offers the run's candies
// again for a rewarded video when one is ready and the run collected any, else shows the
// game-over object. A watched video pays the candies a second time.
//
// Log lines: "nemavideo", "CandyScore.scoreCandy = 0", "!!! DOUBLE COINS CLICKED !!!".
class DajPare : public engine::Behaviour {
public:
    static constexpr const char* kObject = "Dupli";
    static constexpr const char* kDajPare1 = "DajPare1";
    static constexpr const char* kVideoPosition = "DupliCoinsBirds";
    static constexpr const char* kRewardEvent = "DoubleCoins_Birds";
    static constexpr const char* kInterstitial = "AdvBirds";

    engine::GameObject* GameOverObject = nullptr;
    engine::GameObject* DoubleCoins = nullptr;
    engine::GameObject* AreYouSure = nullptr;
    engine::GameObject* Thanksforwatching = nullptr;
    int duplinovac = 0;

    void DajPare1();
    void gledajVideoZaDupliCoins();
    void Odgledano();
    void ZoviReklamu();
    void Reset();
    engine::Routine izbaciPanel();
    const engine::MethodTable& Methods() const override;
};
