#pragma once

// The room controller's own texts and numbers: the routines it starts by name, its log
// lines, the advert positions it asks at, the tags it looks for, and its waits and volumes.
namespace RoomNames {

// Routines started by name.
inline constexpr const char* kPaliSviProcenti = "PaliSviProcenti";
inline constexpr const char* kPaliPlay = "PaliPlay";
inline constexpr const char* kEatPlay = "EatPlay";
inline constexpr const char* kWcPlay = "WcPlay";
inline constexpr const char* kPomeriCharacter = "PomeriCharacter";
inline constexpr const char* kWaithSettings1 = "WaithSettings1";
inline constexpr const char* kSacekaj = "Sacekaj";
inline constexpr const char* kGasiShopPanel = "GasiShopPanel";
inline constexpr const char* kClosePresvlacenje = "ClosePresvlacenje";
inline constexpr const char* kGoToLivingRoom1 = "GoToLivingRoom1";
inline constexpr const char* kWaithMiniGames = "WaithMiniGames";
inline constexpr const char* kWaithSettings = "WaithSettings";
inline constexpr const char* kCloseInterstitial1 = "CloseInterstitial1";
inline constexpr const char* kZvukPali = "ZvukPali";
inline constexpr const char* kCloser = "Closer";
inline constexpr const char* kCheckGift = "CheckGift";
inline constexpr const char* kDajCoinsShare = "DajCoinsShare";
inline constexpr const char* kDajCoinsLike = "DajCoinsLike";
inline constexpr const char* kDajCoins = "DajCoins";  // no routine has this name

// Operations others reach by name.
inline constexpr const char* kGoToKitchen = "goToKitchen";
inline constexpr const char* kCloseBUYfree = "CloseBUYfree";            // the shop panel's close
inline constexpr const char* kExitLevelUpSplash = "ExitLevelUpSplash";  // the level-up panel's close

// Log lines.
inline constexpr const char* kLogBedRoom = "OVDEPRODJE";
inline constexpr const char* kLogWcArrival = "OVDEEE";
inline constexpr const char* kLogWcAgain = "NijeUWc";
inline constexpr const char* kLogWcAgainPlaced = "OVDEEE1";
inline constexpr const char* kLogFieldGoesOn = "OVDEEEEEEEEEEE!!!!";
inline constexpr const char* kLogPausedRestore = "Prebaci li?";

// Interstitial positions.
inline constexpr const char* kLivingRoomAdvert = "DnevnasobaLok";
inline constexpr const char* kKitchenAdvert = "KujnaLok";

// Tags of the objects the entries clear away.
inline constexpr const char* kTagFoam = "sope-sphere";
inline constexpr const char* kTagBubbles = "protivnik";
inline constexpr const char* kTagSleepEffect = "ZZZ";

// The door's states.
inline constexpr const char* kDoorOpens = "otvara";
inline constexpr const char* kDoorCloses = "zatvara";

// Waits, in seconds.
inline constexpr double kFlashSeconds = 3.0;      // a need percentage shown
inline constexpr double kParkDelay = 0.15;        // the pet parked behind the rate prompt
inline constexpr double kSettingsDelay = 0.1;     // the settings room opens
inline constexpr double kTogglesDelay = 0.2;      // the notification toggles are set
inline constexpr double kRestoreDelay = 0.1;      // the saved room reopens after the start
inline constexpr double kCloseDelay = 0.2;        // a panel closes after the back key
inline constexpr double kWcCloseDelay = 0.1;      // the toilet room after the back key
inline constexpr double kDoorDelay = 2.0;         // the door closes after a toilet visit
inline constexpr double kOnToiletSeconds = 11.0;  // UWCJE
inline constexpr double kSminkanjeDelay = 0.3;
inline constexpr double kZvukPaliDelay = 0.2;
inline constexpr double kCloserDelay = 1.2;
inline constexpr double kGiftPollSeconds = 5.0;    // the gift icon follows the video's state
inline constexpr double kRewardStepSeconds = 1.5;  // the share and like rewards' two steps

// The rate prompt: shown at the creation that finds this many starts counted, and put off
// by "later" to the fifth creation after.
inline constexpr int kStartsBeforeRating = 2;
inline constexpr int kStartsAfterRateLater = -2;

// The toilet visit.
inline constexpr float kVisitAtMost = 30.f;         // the toilet meter at or below this starts a visit
inline constexpr float kVisitRise = 60.f;           // the rise's bound
inline constexpr float kTutorialVisitRise = 50.f;   // during the tutorial
inline constexpr float kVisitSoundVolume = 0.2f;    // the room's sound source during a visit

// The tutorial's steps.
inline constexpr int kStepAge = 0;        // the age question
inline constexpr int kStepIsland = 1;     // the island with the parachute
inline constexpr int kStepArrival = 2;    // the pet arrives in the living room; the toilet hint
inline constexpr int kStepToilet = 3;     // the toilet visit
inline constexpr int kStepKitchen = 4;    // one purchase and one meal
inline constexpr int kStepAfterMeal = 5;  // the sleep icon
inline constexpr int kStepStroke = 6;     // stroking the pet
inline constexpr int kStepUnused = 7;     // no step leads here

// The kitchen's larger spot is taken above this level.
inline constexpr int kSmallKitchenUpTo = 5;

// Master volume, in decibels.
inline constexpr float kMutedVolume = -80.f;
inline constexpr float kNormalVolume = -3.9f;
inline constexpr float kAfterPanelVolume = -3.2f;

// The pet's place in the bedroom after the video-watched panel closes.
inline constexpr float kBedRoomAfterVideo[3] = {-2.45f, -1.12f, -52.13f};

} // namespace RoomNames
