/*
 * Fills `spikes_left`, the array whose spikes leftScript slides out.
 */
#include "minigames/action/bird/initL.h"

#include "minigames/action/bird/ScreenEdges.h"

void initL::Lay(const ScreenEdges& edges, [[maybe_unused]] float w, [[maybe_unused]] float h) { LayWall(spikes_left, edges.L - 0.2f * w, h); }
