/*
 * Fills `spikes_up` with a row centred on the screen's middle x.
 */
#include "minigames/action/bird/initU.h"

#include "minigames/action/bird/ScreenEdges.h"

void initU::Lay(const ScreenEdges& edges, [[maybe_unused]] float w, [[maybe_unused]] float h) { LayRow(spikes_up, edges.C, edges.T - 0.85f * h, w); }
