#include "host/adsKovo.h"

#include "host/HostCall.h"

namespace {
constexpr const char* kShowBanner = "ShowBanner";
constexpr const char* kHideBanner = "HideBanner";
} // namespace

void adsKovo::ShowBanner() { HostCall::Call(kShowBanner, {""}); }

void adsKovo::HideBanner() { HostCall::Call(kHideBanner, {""}); }
