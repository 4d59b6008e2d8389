/*
 * Converts colours between RGB and HSV by cutting the colour wheel into six sectors, and turns
 * three random draws into a colour through the same HSV-to-RGB path.
 */
#include "engine/gfx/ColorHSV.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/util/Random.h"

namespace engine {

void ColorHSV::RGBToHSV(const Color& rgb, float& H, float& S, float& V) {
    const float max = std::max({rgb.r, rgb.g, rgb.b});
    const float min = std::min({rgb.r, rgb.g, rgb.b});
    const float spread = max - min;
    V = max;
    S = max > 0.f ? spread / max : 0.f;
    // Grays have no hue, and leaving here keeps the divisions below from dividing by zero.
    if (spread <= 0.f) {
        H = 0.f;
        return;
    }
    // The sixth of the wheel starts at the largest channel's primary.
    float sixths;
    if (max == rgb.r) sixths = (rgb.g - rgb.b) / spread;
    else if (max == rgb.g) sixths = 2.f + (rgb.b - rgb.r) / spread;
    else sixths = 4.f + (rgb.r - rgb.g) / spread;
    H = sixths / 6.f;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which
    // wraps to 0.917.
    if (H < 0.f) H += 1.f;
}

Color ColorHSV::HSVToRGB(float H, float S, float V) {
    S = Mathf::Clamp01(S);
    V = Mathf::Clamp01(V);
    if (S == 0.f) return {V, V, V, 1.f};
    float h = (H - std::floor(H)) * 6.f;
    // For a tiny negative H, H - floor(H) can round to exactly 1; without this the default case
    // would return magenta instead of red.
    if (h >= 6.f) h = 0.f;
    // H = 0.25 gives h = 1.5, so sector 1 and f = 0.5; with S = V = 1 the result is (0.5, 1, 0).
    const int sector = static_cast<int>(h);
    const float f = h - static_cast<float>(sector);
    const float p = V * (1.f - S);
    const float q = V * (1.f - S * f);
    const float t = V * (1.f - S * (1.f - f));
    switch (sector) {
    case 0: return {V, t, p, 1.f};
    case 1: return {q, V, p, 1.f};
    case 2: return {p, V, t, 1.f};
    case 3: return {p, q, V, 1.f};
    case 4: return {t, p, V, 1.f};
    default: return {V, p, q, 1.f};
    }
}

Color ColorHSV::Random(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
    // Separate statements fix the order of the draws; as call arguments their order would be
    // unspecified, and a seeded sequence could give other colours.
    const float h = engine::Random::Range(hueMin, hueMax);
    const float s = engine::Random::Range(saturationMin, saturationMax);
    const float v = engine::Random::Range(valueMin, valueMax);
    return HSVToRGB(h, s, v);
}

} // namespace engine
