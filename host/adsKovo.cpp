#include "host/adsKovo.h"

#include "host/HostCall.h"

namespace {
constexpr const char* kShowBanner = "ShowBanner";
constexpr const char* kHideBanner = "HideBanner";
constexpr const char* kShowRewardVideo = "ShowRewardVide0";
} // namespace

void adsKovo::ShowBanner() { HostCall::Call(kShowBanner, {""}); }

void adsKovo::HideBanner() { HostCall::Call(kHideBanner, {""}); }

// Filled in with the advert manager.
void adsKovo::ShowInterstitial(const std::string&) {}

void adsKovo::ShowRewardVide0(const std::string& videoPozicija) {
    IMA_rewardVideo = false;
    HostCall::Call(kShowRewardVideo, {videoPozicija});
}
