#pragma once
#include <array>

#include "minigames/action/bird/WallSpikes.h"

// The left wall's spikes, at x = L - 0.2 w.
class initL : public SideSpikes {
public:
    static inline std::array<engine::ObjectRef, 11> spikes_left{};

protected:
    void Lay(const ScreenEdges& edges, float w, float h) override;
};
