/*
 * Derives the texture offset from total game time each frame, so no scroll state is kept.
 */
#include "core/presentation/bubblesmove.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"

void bubblesmove::Update() {
    if (!Oblaci) return;
    float v = std::fmod(engine::Time::time() * scrollSpeed, 2.f);
    // fmod keeps the sign of its input: with a negative speed, -0.5 becomes 1.5.
    if (v < 0.f) v += 2.f;
    Oblaci->uvRect = {0.f, v, 1.f, 1.f};
}
