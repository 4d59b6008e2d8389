#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class Rigidbody2D;
}

// The donut (tagged "Krofna", on a 2D rigid body): it keeps to its place near the left
// edge (further left on a wide screen) and falls; a tap in play stops it and throws it up.
// Reaching an obstacle's end without having passed its gap ends the run.
//
// Log line: "Ovde" (an obstacle's end reached past its gap).
class Character : public engine::Behaviour {
public:
    static constexpr const char* kTag = "Krofna";
    static constexpr const char* kEntry = "PrvaHvata";
    static constexpr const char* kEnd = "KrajnjaGranica";
    static constexpr float kNarrowX = -5.5f, kWideX = -7.2f;
    static constexpr float kWideAspect = 1.4f;

    engine::Vector2 jumpForce{0, 5};
    engine::GameObject* PlayPanel = nullptr;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Click();
};
