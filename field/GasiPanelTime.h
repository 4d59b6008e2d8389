#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class Text;
}

// A field plot's speed-up panel: the seconds left, with a beep each second, and two ways to
// finish the plot at once: a rewarded video ("HranaUbrzaj") while one is ready, else
// 2 diamonds. Only a growing plot is finished; for an empty or ripe one nothing is charged.
class GasiPanelTime : public engine::Behaviour {
public:
    void OnEnable() override;

    void Close();
    void GledajVideo();
    void KupiDijamant();
    engine::Routine Prikazi();
    const engine::MethodTable& Methods() const override;

    engine::Text* Vreme = nullptr;
    int KojeVreme = 0;  // this panel's plot index
    // The plot whose speed-up video was asked for last ("HranaUbrzaj"); nothing clears it.
    static int VremeReklama;
    engine::GameObject* Video = nullptr;
    engine::GameObject* Diamant = nullptr;
    std::shared_ptr<engine::AudioClip> Beep;

    static constexpr int kDiamonds = 2;
};
