#pragma once

// The bird game's screen edges in the world, through the main camera: the world x of the
// screen's left edge, right edge and middle, and the world y of its bottom and top. All
// 0 without a main camera.
struct ScreenEdges {
    float L = 0, R = 0, B = 0, T = 0, C = 0;

    static ScreenEdges Now();
    // The world x of screen point (x, 0).
    static float WorldX(float screenX);
};
