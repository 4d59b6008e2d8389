#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}

// A decoration that squawks when tapped: one of its three clips at random on its own audio
// source, and a feather burst shown for 0.4 s, during which further taps do nothing.
//
// Log line: "Klik".
class clickMe : public engine::Behaviour {
public:
    engine::GameObject* perjaPart = nullptr;  // the feather burst
    std::shared_ptr<engine::AudioClip> squak1, squak2, squak3;

    void OnMouseDown() override;
    engine::Routine Answer();
    bool answering() const { return hit; }
    const engine::MethodTable& Methods() const override;
    static constexpr double kAnswerSeconds = 0.4;

private:
    bool hit = false;
    int randnmb = 0;
};
