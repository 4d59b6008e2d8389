#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "host/ads/AdvertHouse.h"
#include "host/ads/VideoRewards.h"

// The game's side of the host's adverts, on the persistent object "Ads". It asks for
// interstitials at named positions, shows and hides the banner, asks the host every 15 s
// whether a rewarded video is ready, starts a rewarded video at a named position and pays
// its reward when the host reports it watched: the reward table (VideoRewards.h) names the
// receiver, a mini-game's object sent "Odgledano" or a house manager sent its own
// operation, and the receiver pays. It knows the house only through AdvertHouse.
//
// By name on "Ads": ShowInterstitial, ShowBanner, HideBanner, ShowRewardVide0 (each with
// its position where it takes one), the shop's pack buttons and the analytics buttons.
//
// Log lines:
//   "VideoShow"                                          a rewarded video is asked for
//   "Shop"                                               the banner stays hidden behind the shop
//   "video reward not asked for: <position>"             a watched report with no request
//   "video reward outside the house: <position>"         a house reward while the house is not loaded
//   "video reward without its manager: <position>"       a house reward no manager takes
//   "BanerceGAsi: <error>"                               the banner frame could not be hidden
// (the receivers log what they refuse themselves).
class adsKovo : public engine::Behaviour {
public:
    // The one instance kept for the app's lifetime.
    static inline adsKovo* Instance = nullptr;
    bool Internet = false;  // not used
    // A rewarded video is ready.
    static inline bool IMA_rewardVideo = false;
    static inline bool Ima_Banner = false;  // not used
    // Set by the room controller when focus returns without a network connection.
    static inline bool TestBanner = false;
    static inline int Banneri = 0;  // read by nothing
    float Time = 0.f;
    float PressedTimeFloat = 0.f;
    // Set in the scene; the analytics buttons report only while it is above 180.
    float GeneralTime = 0.f;

    // An interstitial at a named position, once the tutorial is done.
    static void ShowInterstitial(const std::string& ReklamePozicija);
    // Only in the house, and not while the shop panel is shown; else the banner is hidden.
    static void ShowBanner();
    static void HideBanner();
    // A rewarded video at a named position; the reward follows the host's report.
    static void ShowRewardVide0(const std::string& videoPozicija);
    // The position of the video asked for and not yet reported watched, if any.
    static const std::optional<std::string>& pendingVideo() { return pendingVideo_; }
    // The house the adverts act on, handed over by `owner` (its room controller, once
    // started) and taken back by the same owner; none elsewhere.
    static void SetHouse(const AdvertHouse& house, const void* owner);
    static void LeaveHouse(const void* owner);
    static const std::optional<AdvertHouse>& House() { return house_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Asks the host whether a video is ready; the flag waits for its answer.
    void ImaLiVideoReward();
    void FlurryFunkcija(const std::string& str);
    engine::Routine ProveravajVideoKaoStoTrebalostAAAAlnooooo();

    // Host answers.
    void IzAS_statusRewardVideo(const std::string& test);
    void IzAS_OdgledaoVideo(const std::string& kojivideo);
    void Banerce(const std::string& BanerIma);
    void BanerceGAsi(const std::string& GasiBaner);

    // Analytics buttons.
    // The shop's pack buttons: each asks the store purchaser on "Ads" for its pack (the
    // names do not give the amounts: Buy1000 buys pack 1).
    void Buy1000();
    void Buy2000();
    void Buy4000();
    void Buy5000();
    void Buy10000();
    void Buy1000d();
    void Buy2000d();
    void Buy4000d();
    void Buy5000d();
    void Buy10000d();
    void ReklamaHapiness();
    void ReklamaEat();
    void ReklamaWc();
    void ReklamaSleep();
    void ReklamaMiniGame1();
    void ReklamaMiniGame2();
    void ReklamaMiniGame3();
    void ReklamaMiniGame4();
    void ReklamaMiniGame5();

    void ImaVideoTest();
    void TimeNow();
    void PressedTimeFunc();
    float DateTimeNowInMin() const;
    float PressedTime() const;

    const engine::MethodTable& Methods() const override;

private:
    static void BuyPack(int index);
    void Analytics(const char* prefix);

    static void Pay(const VideoRewards::Reward& reward, const std::string& position);

    static inline std::optional<std::string> pendingVideo_;
    static inline std::optional<AdvertHouse> house_;
    static inline const void* houseOwner_ = nullptr;
};
