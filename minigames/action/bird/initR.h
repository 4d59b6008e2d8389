#pragma once
#include <array>

#include "minigames/action/bird/WallSpikes.h"

// The right wall's spikes, at x = R + 0.2 w.
class initR : public SideSpikes {
public:
    static inline std::array<engine::ObjectRef, 11> spikes_right{};

protected:
    void Lay(const ScreenEdges& edges, float w, float h) override;
};
