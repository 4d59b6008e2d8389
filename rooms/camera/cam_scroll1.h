#pragma once
#include "rooms/camera/FingerPan.h"

// The narrow finger pan: the target stays within [-24, 24] and a lifted finger leaves it
// within [-20, 20].
class cam_scroll1 : public FingerPan<cam_scroll1> {
public:
    static constexpr float kTargetMin = -24.f, kTargetMax = 24.f;
    static constexpr float kReleaseMin = -20.f, kReleaseMax = 20.f;
};
