#pragma once
#include <string>
#include <vector>

// The phone's host activity as the game speaks to it: the method names the game calls
// (through HostCall, on the device only), the fixed arguments, and the answers the host
// sends back as by-name messages with one text.
namespace HostProtocol {

// --- Game to host ----------------------------------------------------------------------
// Every call below takes one text unless its line says otherwise; kNoValue is passed where
// no value is meant.
inline constexpr const char* kDerezedReklame = "Derezed_Reklame";  // interstitial position
inline constexpr const char* kShowBanner = "ShowBanner";           // kNoValue
inline constexpr const char* kHideBanner = "HideBanner";           // kNoValue
inline constexpr const char* kImaLiVideoReward = "ImaLiVideoReward";  // kNoValue; later kIzAS_statusRewardVideo if ready
inline constexpr const char* kShowRewardVide0 = "ShowRewardVide0";    // video position; later kIzAS_OdgledaoVideo with it
inline constexpr const char* kCallFlurry = "callFlurry";              // analytics event name
inline constexpr const char* kCallFlurrySingle = "callFlurry_single"; // analytics event name
inline constexpr const char* kPrikaziContinue = "prikaziContinue";    // kNoValue; later kNastaviContinueIzAS
inline constexpr const char* kAgePodesen = "agePodesen";              // kNoValue (the age is in "ageKolko")
inline constexpr const char* kShareAPP2 = "shareAPP2";                // kNoValue
inline constexpr const char* kRate = "Rate";                          // kNoValue
inline constexpr const char* kShare = "Share";                        // kNoValue
inline constexpr const char* kVibrate = "Vibrate";                    // kNoValue
inline constexpr const char* kSandNotification = "SandNotification";  // SandNotificationArgs
inline constexpr const char* kSetBrightness = "SetBrightness";        // SetBrightnessArgs
// Queries with an answer at once (HostCall::CallInt / CallBool), each passed kQuery.
inline constexpr const char* kGetCurrentNativeBrightnes = "GetCurrentNativeBrightnes";    // int: the brightness
inline constexpr const char* kCheckIfThereIsInstagramApp = "CheckIfThereIsInstagramApp";  // bool: installed
inline constexpr const char* kCheckIfThereIsFacebookApp = "CheckIfThereIsFacebookApp";    // bool: installed
// The colouring book's picture shares (saved picture name), made on any platform.
inline constexpr const char* kShareMore = "ShareMore";
inline constexpr const char* kShareOnInstagram = "ShareOnInstagram";
inline constexpr const char* kShareOnFacebook = "ShareOnFacebook";
// The picture as a bitmap, then its name.
inline constexpr const char* kCreateDirectoryAndSaveFile = "createDirectoryAndSaveFile";

inline constexpr const char* kNoValue = "";
inline constexpr const char* kQuery = "Q";
inline constexpr const char* kNotificationSeparator = "-";

// A notification `delay` seconds from now: the delay as decimal text, "-", the text.
inline std::vector<std::string> SandNotificationArgs(int delay, const std::string& text) {
    return {std::to_string(delay), kNotificationSeparator, text};
}
// The screen brightness as decimal text.
inline std::vector<std::string> SetBrightnessArgs(int level) { return {std::to_string(level)}; }

// --- Host to game ----------------------------------------------------------------------
// To kAdsObject, each with one text:
inline constexpr const char* kAdsObject = "Ads";
inline constexpr const char* kIzAS_statusRewardVideo = "IzAS_statusRewardVideo";  // a video is ready (text ignored)
inline constexpr const char* kIzAS_OdgledaoVideo = "IzAS_OdgledaoVideo";          // the watched video's position
inline constexpr const char* kBanerce = "Banerce";                                // the banner shows (text ignored)
inline constexpr const char* kBanerceGAsi = "BanerceGAsi";                        // the banner is gone (text ignored)
// To the boot scene's loader.
inline constexpr const char* kNastaviContinueIzAS = "nastaviContinueIzAS";

} // namespace HostProtocol
