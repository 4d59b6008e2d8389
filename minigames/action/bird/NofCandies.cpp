/*
 * Places the icon one height below the top edge, at the world x of the middle pixel.
 */
#include "minigames/action/bird/NofCandies.h"

#include "engine/platform/Application.h"
#include "minigames/action/bird/Icons.h"
#include "minigames/action/bird/ScreenEdges.h"

void NofCandies::Start() {
    if (!CandyS) return;
    const ScreenEdges e = ScreenEdges::Now();
    const engine::Vector3 size = Icons::SizeOf(*CandyS);
    // Whole-number halving: a width of 1081 gives pixel 540.
    const float middle = static_cast<float>(engine::Application::screenWidth() / 2);
    Icons::CopyAt(*CandyS, {ScreenEdges::WorldX(middle), e.T - size.y, 0});
}
