#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The game's side of the host's adverts, on the persistent object "Ads".
class adsKovo : public engine::Behaviour {
public:
    // A rewarded video is ready.
    static inline bool IMA_rewardVideo = false;

    static void ShowBanner();
    static void HideBanner();
};
