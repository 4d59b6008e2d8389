#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ObjectNames.h"
#include "engine/platform/StandInHost.h"

// The phone's host activity as the game speaks to it: the method names the game calls
// (through HostCall, on the device only), the fixed arguments, and the answers the host
// sends back as by-name messages with one text.
//
// Each method is one of two kinds, which decides what a failing call does (HostCall):
//   told     nothing waits for an answer; a failure is logged once per method and the
//            game goes on as if the host had taken the call;
//   awaited  the game waits for its answer (later, or at once for a query); a failure is
//            reported to the caller, which takes its path for no answer.
namespace HostProtocol {

// --- Game to host ----------------------------------------------------------------------
// Every call below takes one text unless its line says otherwise; kNoValue is passed where
// no value is meant.
inline constexpr const char* kDerezedReklame = "Derezed_Reklame";  // told: interstitial position
inline constexpr const char* kShowBanner = "ShowBanner";           // told: kNoValue (the host may report kBanerce)
inline constexpr const char* kHideBanner = "HideBanner";           // told: kNoValue
inline constexpr const char* kImaLiVideoReward = "ImaLiVideoReward";  // awaited: kNoValue; later kIzAS_statusRewardVideo if ready
inline constexpr const char* kShowRewardVide0 = "ShowRewardVide0";    // awaited: video position; later kIzAS_OdgledaoVideo with it
inline constexpr const char* kCallFlurry = "callFlurry";              // told: analytics event name
inline constexpr const char* kCallFlurrySingle = "callFlurry_single"; // told: analytics event name
inline constexpr const char* kPrikaziContinue = "prikaziContinue";    // awaited: kNoValue; later kNastaviContinueIzAS
inline constexpr const char* kAgePodesen = "agePodesen";              // told: kNoValue (the age is in "ageKolko")
inline constexpr const char* kShareAPP2 = "shareAPP2";                // told: kNoValue
inline constexpr const char* kRate = "Rate";                          // awaited: kNoValue (a failure writes nothing)
inline constexpr const char* kShare = "Share";                        // awaited: kNoValue (a failure pays nothing)
inline constexpr const char* kVibrate = "Vibrate";                    // told: kNoValue
inline constexpr const char* kSandNotification = "SandNotification";  // told: SandNotificationArgs
inline constexpr const char* kSetBrightness = "SetBrightness";        // told: SetBrightnessArgs
// Queries with an answer at once (HostCall::CallInt / CallBool), each passed kQuery; all awaited.
inline constexpr const char* kGetCurrentNativeBrightnes = "GetCurrentNativeBrightnes";    // int: the brightness
inline constexpr const char* kCheckIfThereIsInstagramApp = "CheckIfThereIsInstagramApp";  // bool: installed
inline constexpr const char* kCheckIfThereIsFacebookApp = "CheckIfThereIsFacebookApp";    // bool: installed
// The colouring book's picture shares (saved picture name); told.
inline constexpr const char* kShareMore = "ShareMore";
inline constexpr const char* kShareOnInstagram = "ShareOnInstagram";
inline constexpr const char* kShareOnFacebook = "ShareOnFacebook";
// The picture as a bitmap, then its name; told.
inline constexpr const char* kCreateDirectoryAndSaveFile = "createDirectoryAndSaveFile";

// The told methods; every other method, a name not listed here included, is awaited.
inline constexpr const char* kTold[] = {
    kDerezedReklame, kShowBanner, kHideBanner,     kCallFlurry,      kCallFlurrySingle,
    kAgePodesen,     kShareAPP2,  kVibrate,
    kSandNotification, kSetBrightness, kShareMore, kShareOnInstagram, kShareOnFacebook,
    kCreateDirectoryAndSaveFile};

inline bool IsTold(std::string_view method) {
    for (const char* told : kTold)
        if (method == told) return true;
    return false;
}

inline constexpr const char* kNoValue = "";
inline constexpr const char* kQuery = "Q";
inline constexpr const char* kNotificationSeparator = "-";

// A notification `delay` seconds from now: the delay as decimal text, "-", the text.
inline std::vector<std::string> SandNotificationArgs(std::int64_t delay, const std::string& text) {
    return {std::to_string(delay), kNotificationSeparator, text};
}
// The screen brightness as decimal text.
inline std::vector<std::string> SetBrightnessArgs(int level) { return {std::to_string(level)}; }

// --- Host to game ----------------------------------------------------------------------
// To kAdsObject, each with one text:
inline constexpr const char* kAdsObject = ObjectNames::kAds;
inline constexpr const char* kIzAS_statusRewardVideo = "IzAS_statusRewardVideo";  // a video is ready (text ignored)
inline constexpr const char* kIzAS_OdgledaoVideo = "IzAS_OdgledaoVideo";          // the watched video's position
inline constexpr const char* kBanerce = "Banerce";                                // the banner shows (text ignored)
inline constexpr const char* kBanerceGAsi = "BanerceGAsi";                        // the banner is gone (text ignored)
// To the boot scene's loader, kLoaderObject.
inline constexpr const char* kLoaderObject = ObjectNames::kLoading;
inline constexpr const char* kNastaviContinueIzAS = "nastaviContinueIzAS";

// --- The development stand-in --------------------------------------------------------------
// How a phone on which adverts are always available answers, its screen at half
// brightness; the program hands these to the stand-in host, which gives them in
// automatic mode.
inline constexpr const char* kVideoReady = "1";
inline constexpr int kHalfBrightness = 128;
inline engine::StandInHost::AutomaticAnswers StandInAnswers() {
    return {{{kPrikaziContinue, kLoaderObject, kNastaviContinueIzAS, kNoValue},
             {kImaLiVideoReward, kAdsObject, kIzAS_statusRewardVideo, kVideoReady},
             {kShowRewardVide0, kAdsObject, kIzAS_OdgledaoVideo, std::nullopt},  // the video's position
             {kShowBanner, kAdsObject, kBanerce, kNoValue}},
            {{kGetCurrentNativeBrightnes, kHalfBrightness}}};
}

} // namespace HostProtocol
