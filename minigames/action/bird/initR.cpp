/*
 * Fills `spikes_right`, the array whose spikes leftScript draws back.
 */
#include "minigames/action/bird/initR.h"

#include "minigames/action/bird/ScreenEdges.h"

void initR::Lay(const ScreenEdges& edges, [[maybe_unused]] float w, [[maybe_unused]] float h) { LayWall(spikes_right, edges.R + 0.2f * w, h); }
