#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

// What the two side-wall triggers share: touched by the bird, a wall scores a point,
// turns the following flaps toward the other wall, slides out a fresh pattern of spikes on
// that wall and, when no pickup waits, places one near it; any collider entering draws
// back the spikes of the wall behind.
class SideWall : public engine::Behaviour {
public:
    static constexpr int kPatternSize = 50;
    static constexpr int kShuffles = 50;

    engine::GameObject* candy = nullptr;   // the candy template
    engine::GameObject* candyP = nullptr;  // the parent of a placed pickup
    float x = 0, y = 0, z = 0;
    // The spike pattern: 1 where a spike of the wall slides out.
    std::array<int, kPatternSize> niz{};
    engine::Vector3 pos{};
    engine::GameObject* tmp = nullptr;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The pattern for a touch at score `score` (before its point): `nivo` spikes at
    // random places among the first `places` entries, one place always free once the
    // level reaches the places. The level is capped so it fits the pattern.
    static void MakePattern(std::array<int, kPatternSize>& pattern, int score, int places);
    // Places a copy of `pickup` at `at` under `parent`, put back there 0.5 s later.
    engine::GameObject* Place(const engine::GameObject& pickup, engine::Vector3 at);

protected:
    // The wall's own part of a touch by the bird, before its sound and its point: the
    // direction and the spikes of the wall ahead.
    virtual void Touched() = 0;
    // After the point: a pickup near the wall ahead, when none waits.
    virtual void PlacePickup() = 0;
    // Draws back the spikes of the wall behind.
    virtual void RetractBehind() = 0;

private:
    engine::Routine PutBack(engine::GameObject* pickup, engine::Vector3 at);
};
