#pragma once

namespace engine {

// A place in a rectangle: where a text stands in its rectangle, or where a block of
// laid-out children sits in the space a layout group leaves free.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

} // namespace engine
