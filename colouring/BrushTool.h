#pragma once

// The stroke settings of the painting screen's marker and brush.
struct BrushTool {
    float width = 1.f;     // stroke radius in pixels
    float hardness = 0.f;  // handed to the painters, which draw hard edges whatever it is
    float spacing = 10.f;  // kept with the settings; no painter reads it
};
