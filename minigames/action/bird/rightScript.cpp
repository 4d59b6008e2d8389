/*
 * Answers a touch on this side wall: Touched builds a spike pattern in niz from the score and has
 * the matching right-hand spikes slide out, while RetractBehind draws the left-hand ones in.
 */
#include "minigames/action/bird/rightScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/ScreenEdges.h"
#include "minigames/action/bird/Score.h"
#include "minigames/action/bird/SpikeMover.h"
#include "minigames/action/bird/initL.h"
#include "minigames/action/bird/initR.h"

namespace {
constexpr const char* kLogLevel = "-nivo";
} // namespace

void rightScript::Touched() {
    BirdMove::pravacPticeDesno = true;
    // The pattern comes first because ExpandWhere picks the spikes by niz.
    MakePattern(niz, Score::score, BirdMove::vidljivoSiljaka);
    engine::Log::Info(std::to_string(BirdMove::nivo) + kLogLevel + std::to_string(Score::score));
    SpikeMover::ExpandWhere(initR::spikes_right, niz, BirdMove::vidljivoSiljaka);
}

void rightScript::PlacePickup() {
    // One pickup waits at a time, as at the other wall.
    if (brBombonica != 0 || !candy) return;
    const ScreenEdges e = ScreenEdges::Now();
    x = engine::Random::Range(e.R - 1.4f, e.R - 1.3f);
    y = engine::Random::Range(e.T - 1.7f, e.B + 2.8f);
    z = 0;
    // Makes later calls return early until the count is back at 0.
    brBombonica = 1;
    Place(*candy, {x, y, z});
}

void rightScript::RetractBehind() { SpikeMover::RetractAll(initL::spikes_left); }
