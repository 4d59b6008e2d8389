#include "engine/platform/StandInHost.h"

#include "engine/platform/HostAnswers.h"
#include "engine/platform/HostError.h"

namespace engine {
namespace {

// What the phone is asked, and how it answers when adverts are always available.
constexpr const char* kShowContinue = "prikaziContinue";
constexpr const char* kContinueAnswer = "nastaviContinueIzAS";
constexpr const char* kLoadingObject = "Loading";

constexpr const char* kHasRewardVideo = "ImaLiVideoReward";
constexpr const char* kRewardVideoStatus = "IzAS_statusRewardVideo";
constexpr const char* kRewardVideoAvailable = "1";

constexpr const char* kShowRewardVideo = "ShowRewardVide0";
constexpr const char* kRewardVideoWatched = "IzAS_OdgledaoVideo";

constexpr const char* kShowBanner = "ShowBanner";
constexpr const char* kBannerShown = "Banerce";

constexpr const char* kAdsObject = "Ads";

constexpr const char* kNativeBrightness = "GetCurrentNativeBrightnes";
constexpr int kHalfBrightness = 128;

} // namespace

StandInHost::StandInHost(Mode mode) : mode_(mode) {}

void StandInHost::Record(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back(RecordedCall{method, args});
    if (failing_.count(method) != 0) throw HostError("host call failed: " + method);
    if (mode_ == Mode::Automatic) AnswerAutomatically(method, args);
}

void StandInHost::AnswerAutomatically(const std::string& method, const std::vector<std::string>& args) {
    if (method == kShowContinue) {
        HostAnswers::Post(kLoadingObject, kContinueAnswer, "");
    } else if (method == kHasRewardVideo) {
        HostAnswers::Post(kAdsObject, kRewardVideoStatus, kRewardVideoAvailable);
    } else if (method == kShowRewardVideo) {
        HostAnswers::Post(kAdsObject, kRewardVideoWatched, args.empty() ? std::string() : args.front());
    } else if (method == kShowBanner) {
        HostAnswers::Post(kAdsObject, kBannerShown, "");
    }
}

void StandInHost::Call(const std::string& method, const std::vector<std::string>& args) { Record(method, args); }

int StandInHost::CallInt(const std::string& method, const std::vector<std::string>& args) {
    Record(method, args);
    const auto it = intAnswers_.find(method);
    if (it != intAnswers_.end()) return it->second;
    return mode_ == Mode::Automatic && method == kNativeBrightness ? kHalfBrightness : 0;
}

bool StandInHost::CallBool(const std::string& method, const std::vector<std::string>& args) {
    Record(method, args);
    const auto it = boolAnswers_.find(method);
    return it == boolAnswers_.end() ? false : it->second;
}

std::vector<StandInHost::RecordedCall> StandInHost::TakeCalls() {
    std::vector<RecordedCall> out(calls_.begin() + static_cast<std::ptrdiff_t>(taken_), calls_.end());
    taken_ = calls_.size();
    return out;
}

void StandInHost::FailCalls(const std::string& method, bool fail) {
    if (fail) failing_.insert(method);
    else failing_.erase(method);
}

void StandInHost::SetIntAnswer(const std::string& method, int value) { intAnswers_[method] = value; }

void StandInHost::SetBoolAnswer(const std::string& method, bool value) { boolAnswers_[method] = value; }

} // namespace engine
