#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class AudioClip;
}

// An arrow of the bow game: in flight it points along its velocity; a hit on the target
// earns a coin (stored in "CircleCoins" at once) and 0 to 50 points by how far from the
// target's middle it struck, and it stays stuck, fading for 2 s before the next arrow
// comes; an arrow caught by "Cube" (a miss) makes way for the next one at once.
class rotateArrow : public engine::Behaviour {
public:
    static constexpr const char* kTarget = "target";
    static constexpr const char* kCatcher = "Cube";

    bool collisionOccurred = false;
    engine::GameObject* arrowHead = nullptr;
    engine::GameObject* risingText = nullptr;
    engine::GameObject* bow = nullptr;
    std::shared_ptr<engine::AudioClip> targetHit;
    float alpha = 1.f;
    float life_loss = 0.5f;
    engine::Color color = engine::Color::white();

    // The bow game's coins of the visit (kept with "CircleCoins").
    static inline int CoinsNumber = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void setBow(engine::GameObject* bowObject) { bow = bowObject; }

    // The points of a hit `d` above (below, when negative) the target's middle: the first
    // band whose bounds hold strictly.
    static int PointsFor(float d);

private:
    void HitTarget(const engine::Collision& collision);
};
