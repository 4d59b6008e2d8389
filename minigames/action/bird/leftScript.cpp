/*
 * Turns the bird left, slides out the left wall's spikes and may put a pickup near that wall.
 * `rightScript::brBombonica` is the shared gate: set here on placing and cleared by Pickup when
 * the bird catches it, so no second pickup is placed here meanwhile.
 */
#include "minigames/action/bird/leftScript.h"

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/ScreenEdges.h"
#include "minigames/action/bird/SpikeMover.h"
#include "minigames/action/bird/initL.h"
#include "minigames/action/bird/initR.h"
#include "minigames/action/bird/rightScript.h"
#include "minigames/action/bird/Score.h"

namespace {
constexpr const char* kLogDiamond = "CATCHhhhhhhhhh0";
constexpr int kDraws = 6;
} // namespace

void leftScript::Touched() {
    BirdMove::pravacPticeDesno = false;
    MakePattern(niz, Score::score, BirdMove::vidljivoSiljaka);
    SpikeMover::ExpandWhere(initL::spikes_left, niz, BirdMove::vidljivoSiljaka);
}

void leftScript::PlacePickup() {
    if (rightScript::brBombonica != 0) return;
    KojBroj = engine::Random::Range(0, kDraws);
    const engine::GameObject* pickup = candy;
    if (KojBroj == kDiamondDraw) {
        pickup = Diamant;
        engine::Log::Info(kLogDiamond);
    }
    const ScreenEdges e = ScreenEdges::Now();
    // With the left edge at x = -3 the pickup lands between -1.7 and -1.6.
    x = engine::Random::Range(e.L + 1.3f, e.L + 1.4f);
    y = engine::Random::Range(e.T - 1.1f, e.B + 2.8f);
    z = 0;
    // Returning before the flag is set lets the next touch try again.
    if (!pickup) return;
    rightScript::brBombonica = 1;
    Place(*pickup, {x, y, z});
}

void leftScript::RetractBehind() { SpikeMover::RetractAll(initR::spikes_right); }
