#pragma once

// The painting screen's tools: the colour fill, the three strokes, the pattern fill and the
// eraser (a white fill).
enum class Tool { Bucket = 0, Spray = 1, Marker = 2, Brush = 3, Texture = 4, Ereaser = 5 };
