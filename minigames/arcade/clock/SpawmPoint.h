#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// The survival grid of the clock jump: 24 places, six across and four down, spaced by the
// camera's half height over `deltaPoint`. The first `active` places, drawn at random, hold
// the survival clocks, clock i on place i; a clock the point leaves moves to a free place.
class SpawmPoint : public engine::Behaviour {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;

    float deltaPoint = 5.f;
    int active = 9;
    float deltaCenter = 0.1f;
    std::vector<engine::Vector3> Points;

    // Builds the grid and draws the clocks' places.
    void SetPoint();
    void RandomBeginPoint();
    // A free place for clock `index`, whose old place goes back to the free ones.
    engine::Vector3 GetRandomPoint(int index);

    const engine::MethodTable& Methods() const override;
};
