#pragma once
#include "engine/math/Vector2.h"

// Where the picture sits on the painting screen for the screen's shape: the spiral binding
// drawn at the top of the sheet (its anchored position and size) and the canvas quad (its
// height offset and scale). Three bands of aspect ratio (width / height) are laid out:
//
//   above   below   spiral anchor  spiral size  quad offset  quad scale
//   0.73    0.77    (3, -300)      (588, 38)    -0.4         7.1        (3:4)
//   0.55    0.575   (1, -340)      (670, 38)    -0.35        7.2        (9:16)
//   0.61    0.635   (2, -320)      (640, 38)    -0.3         7.1        (10:16)
//
// tested in that order, the first holding the aspect strictly inside its limits winning.
// Any other aspect, the limits themselves included, takes the band nearest to it (the
// first of two equally near), so the canvas always shows.
struct AspectLayout {
    engine::Vector2 spiralAnchor;
    engine::Vector2 spiralSizeDelta;
    float quadYOffset = 0.f;
    float quadScale = 0.f;

    static AspectLayout For(float aspect);
};
