#pragma once
#include <array>

#include "minigames/action/bird/WallSpikes.h"

// The bottom row of spikes, at y = B + 1.6 + 0.52 h.
class initD : public RowSpikes {
public:
    static inline std::array<engine::ObjectRef, 25> spikes_down{};

protected:
    void Lay(const ScreenEdges& edges, float w, float h) override;
};
