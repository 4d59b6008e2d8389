/*
 * Fills `spikes_down` with a row centred on the screen's middle x.
 */
#include "minigames/action/bird/initD.h"

#include "minigames/action/bird/ScreenEdges.h"

void initD::Lay(const ScreenEdges& edges, [[maybe_unused]] float w, [[maybe_unused]] float h) { LayRow(spikes_down, edges.C, edges.B + 1.6f + 0.52f * h, w); }
