#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"

struct ScreenEdges;

// What the four spike layers share: a template laid out in copies under a parent when the
// scene starts, measured by the template's renderer box (w wide, h high).
class WallSpikes : public engine::Behaviour {
public:
    engine::GameObject* spike = nullptr;
    engine::GameObject* spikeParent = nullptr;

    void Start() override;

protected:
    // Lays the copies with the edges and the template's size.
    virtual void Lay(const ScreenEdges& edges, float w, float h) = 0;
    // A copy of the template at `at`, without rotation, under the parent.
    engine::ObjectRef Copy(engine::Vector3 at) const;
};

// A side wall's eleven spikes, spike k (from the bottom) at (x, -3.4 + 1.3 k h).
class SideSpikes : public WallSpikes {
public:
    engine::GameObject* spiketest = nullptr;
    engine::GameObject* pScript = nullptr;

protected:
    void LayWall(std::array<engine::ObjectRef, 11>& wall, float x, float h) const;
};

// A row of 23 spikes across the top or the bottom, one in the middle and eleven to each
// side 1.2 w apart, in slots 0 and 2 to 23 of 25. Each frame the animation on the row's own
// object plays faster with the score: (score + 1) x 0.1.
class RowSpikes : public WallSpikes {
public:
    void Update() override;

protected:
    void LayRow(std::array<engine::ObjectRef, 25>& row, float c, float y, float w) const;
};
