#pragma once
#include "rooms/camera/TouchSwipe.h"

enum class Swipe { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// The touch swipe of the bedroom: within [-22, 22], a lifted finger within [-20, 20].
//
// Log line: the half screen width at start, then those of TouchSwipe.
class Swipe12 : public TouchSwipe<Swipe12, Swipe> {
public:
    static constexpr float kFollowMin = -22.f, kFollowMax = 22.f;
    static constexpr float kReleaseMin = -20.f, kReleaseMax = 20.f;
    static constexpr bool kLogsSmoothTime = true;

    void Start() override {
        EkranVel = static_cast<float>(engine::Application::screenWidth()) * 0.5f;
        engine::Log::Info(std::to_string(EkranVel));
    }
};
