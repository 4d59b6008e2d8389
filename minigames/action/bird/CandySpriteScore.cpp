/*
 * Places the icon by its own size: one width in from the right edge and 1.4 heights below the top.
 */
#include "minigames/action/bird/CandySpriteScore.h"

#include "minigames/action/bird/Icons.h"
#include "minigames/action/bird/ScreenEdges.h"

void CandySpriteScore::Start() {
    if (!CandySprite) return;
    const ScreenEdges e = ScreenEdges::Now();
    const engine::Vector3 size = Icons::SizeOf(*CandySprite);
    Icons::CopyAt(*CandySprite, {e.R - size.x, e.T - 1.4f * size.y, 0});
}
