#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The shop panel's tabs ("ShopGore"): the coin and the diamond page, one in front (scaled
// up and drawn last). Each opening of the panel brings the coin page forward. The switches
// keep the names the wardrobe sends: "ClickOnCoins" brings the diamond page forward and
// "ClickOnDiamond" the coin page.
//
// Log line: "prolazi li !!!" (the tabs enabled).
class cOINSdIAMON : public engine::Behaviour {
public:
    void OnEnable() override;
    void ClickOnCoins();
    void ClickOnDiamond();
    const engine::MethodTable& Methods() const override;

    engine::GameObject* Coins = nullptr;
    engine::GameObject* Diamond = nullptr;
    engine::Animator* CoinsAnim = nullptr;
    engine::Animator* DiamondAnim = nullptr;

    static constexpr float kFrontScale = 1.256023f;
    static constexpr const char* kComes = "CoinsPanel";
    static constexpr const char* kGoes = "odlazi";

private:
    // `front` scaled up and drawn last, `back` at scale 1.
    static void Front(engine::GameObject* front, engine::GameObject* back);
};
