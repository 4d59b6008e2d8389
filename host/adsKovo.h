#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The game's side of the host's adverts, on the persistent object "Ads".
class adsKovo : public engine::Behaviour {
public:
    // A rewarded video is ready.
    static inline bool IMA_rewardVideo = false;

    // An interstitial at a named position, once the tutorial is done.
    static void ShowInterstitial(const std::string& ReklamePozicija);
    static void ShowBanner();
    static void HideBanner();
    // A rewarded video at a named position; the reward follows the host's report.
    static void ShowRewardVide0(const std::string& videoPozicija);
};
