#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

// The countdown's sound: plays half a second after its object is shown, and hides the
// object once the clip's length has passed since then.
class CountdownSound : public engine::Behaviour {
public:
    static constexpr float k_StartDelay = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine PlayDelayed();
    engine::AudioSource* m_Source = nullptr;
    float m_TimeToDisable = 0;
};
