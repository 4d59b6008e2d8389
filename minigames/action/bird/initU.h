#pragma once
#include <array>

#include "minigames/action/bird/WallSpikes.h"

// The top row of spikes, at y = T - 0.85 h.
class initU : public RowSpikes {
public:
    static inline std::array<engine::ObjectRef, 25> spikes_up{};

protected:
    void Lay(const ScreenEdges& edges, float w, float h) override;
};
