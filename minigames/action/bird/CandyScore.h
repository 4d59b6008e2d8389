#pragma once
#include "base/HandOver.h"
#include "engine/core/Behaviour.h"

class CandyScript;
namespace engine {
class GameObject;
class GUISkin;
}

// The bird game's candy and diamond counters: the run's candies, shown each frame on the
// object's text mesh, and the coins and diamonds not yet handed to the house, kept in
// "ScoreNovi" and "DiamantMiniPticica" and loaded from them when the play scene starts.
//
// Error line: "Couldn't find... . " (no object tagged "candy" at the start).
class CandyScore : public engine::Behaviour {
public:
    static constexpr const char* kDiamondText = "DijamantText";

    // The diamond count's text ("DijamantText").
    static inline engine::GameObject* DiamondScore = nullptr;
    // Candies of the current run.
    static inline int scoreCandy = 0;
    // Diamonds picked up; written to "DiamantMiniPticica". The house empties it as
    // HandOver::BirdDiamonds.
    static inline int& DijamantiBrojac = HandOver::BirdDiamonds;
    static inline CandyScore* instance = nullptr;
    // The bird game's coins (kept with "ScoreNovi").
    static inline int NoviNovac = 0;

    engine::GUISkin* skin = nullptr;
    CandyScript* candy = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void AddPoint();
    static void AddDiamond();
};
