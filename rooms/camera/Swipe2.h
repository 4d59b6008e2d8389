#pragma once
#include "rooms/camera/TouchSwipe.h"

enum class Swiper { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// The wide touch swipe: within [-38, 34.7], a lifted finger within [-34, 32]; no smoothing-time lines.
class Swipe2 : public TouchSwipe<Swipe2, Swiper> {
public:
    static constexpr float kFollowMin = -38.f, kFollowMax = 34.7f;
    static constexpr float kReleaseMin = -34.f, kReleaseMax = 32.f;
    static constexpr bool kLogsSmoothTime = false;
};
