#pragma once
#include "engine/math/Color.h"

namespace engine {

// Colours as hue, saturation and value, each 0 to 1. Value is the largest of the three
// channels, saturation the spread of the channels over that value (0 for grays and black),
// hue the angle on the colour wheel as a fraction of a turn (0 red, 1/3 green, 2/3 blue;
// 0 for grays).
class ColorHSV {
public:
    static void RGBToHSV(const Color& rgb, float& H, float& S, float& V);
    // Alpha is 1. Hue wraps around (1 is red again); saturation and value are clamped to 0..1.
    static Color HSVToRGB(float H, float S, float V);

    // A colour drawn from the engine's random source: hue, saturation and value each
    // uniform in their range (both ends included), alpha 1.
    static Color Random(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                        float valueMax);

private:
    ColorHSV() = delete;
};

} // namespace engine
