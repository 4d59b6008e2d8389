#pragma once
#include "rooms/camera/FingerPan.h"

// The wide finger pan: the target stays within [-50.6, 44.4] and a lifted finger leaves
// it within [-47.6, 40].
class cam_scroll : public FingerPan<cam_scroll> {
public:
    static constexpr float kTargetMin = -50.6f, kTargetMax = 44.4f;
    static constexpr float kReleaseMin = -47.6f, kReleaseMax = 40.f;
};
