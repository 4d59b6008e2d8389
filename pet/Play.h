#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}

// Stroking and belly pokes on the pet's belly collider. Each drag frame that passes the
// guards earns happiness (the meter lets one point through per 0.6 s) and plays "mazenje";
// a release after less than 0.5 s of stroking is a poke ("udarac stomak"), a longer one (or
// any in child mode) ends the stroke ("Mazenje" 4 and the stroke-end sound). During the
// tutorial stroking works only at its stroking step.
class Play : public engine::Behaviour {
public:
    // Set while the pet is stroked and during a level-up: the living room's swipe stands still.
    static inline bool NeSwipe = false;

    engine::Animator* _anim = nullptr;
    // Seconds of the current touch, summed over the drag frames that pass the guards.
    float _cnt = 0.f;
    engine::AudioSource* Igrac = nullptr;
    std::shared_ptr<engine::AudioClip> None1;

    void Start() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    engine::Routine MazenjeAdd();
    const engine::MethodTable& Methods() const override;

    static constexpr float kPokeUnder = 0.5f;
    static constexpr int kStrokeEnded = 4;
};
