#pragma once
#include <string>
#include <string_view>

// Every preference key of the game: the one save format. Each constant names its key's
// value type and the default its readers pass ("presence": readers only test whether the
// key exists; "-": nothing reads it). Keys built from parts have a prefix or suffix constant
// and a helper that puts them together ("Vreme" + 3 is "Vreme3", 0 + "Ime" is "0Ime").
// A wardrobe or decoration item's bought mark is keyed by the item's own identifier, and
// the clock jump's high score by a text of its level data; neither has a constant here.
namespace PrefKeys {

// --- Core: currencies, level and the mini-game hand-over -------------------------------
inline constexpr const char* kCoins = "coins";                            // int, 100 (the tutorial's first step passes 200)
inline constexpr const char* kDiamant = "Diamant";                        // int, 20
inline constexpr const char* kLevel = "level";                            // int, 1
inline constexpr const char* kXp = "xp";                                  // float, 0
inline constexpr const char* kXpToLevelUp = "xpToLevelUp";                // float, -
inline constexpr const char* kRunnerCoin = "RunnerCoin";                  // int, 0
inline constexpr const char* kRunnerDijamant = "RunnerDijamant";          // int, 0
inline constexpr const char* kDiamantMini = "DiamantMini";                // int, 0
inline constexpr const char* kDiamantMiniPticica = "DiamantMiniPticica";  // int, 0
inline constexpr const char* kCircleCoins = "CircleCoins";                // int, the reading game's current coin counter
inline constexpr const char* kMoneyCircle = "MoneyCircle";                // int, -
inline constexpr const char* kVolume = "Volume";                          // int, 1 (1 sound on, 0 off)
inline constexpr const char* kNumber = "number";                          // int, 0 (screenshot counter)
inline constexpr const char* kScreenshotIndex = "ScreenshotIndex";        // int, 0 (a stored 0 is taken as 1)

// --- Host bridge: age gate and advert pacing -------------------------------------------
inline constexpr const char* kChildMode = "ChildMode";                                // int, 0
inline constexpr const char* kAgeKolko = "ageKolko";                                  // int, -
inline constexpr const char* kTimeADS = "TimeADS";                                    // float, -
inline constexpr const char* kBrojacZaReklameClocks = "brojacZaReklameClocks";        // int, 0
inline constexpr const char* kBrojacZaReklameCircles = "brojacZaReklameCircles";      // int, 0
inline constexpr const char* kBrojacZaReklameXOX = "brojacZaReklameXOX";              // int, 0
inline constexpr const char* kBrojacZaReklameBubbles = "brojacZaReklameBubbles";      // int, 0 (never written)
inline constexpr const char* kPurchaserCredited = "PurchaserCredited";                // string, "" (ids of the store purchases already credited, one a line)

// --- Rooms: tutorial, saved room, rating, settings toggles -----------------------------
inline constexpr const char* kFirstLaunch = "firstLaunch";          // int, presence (set once the tutorial is done or skipped)
inline constexpr const char* kTutKorak = "TutKorak";                // int, -
inline constexpr const char* kLastLoadedRoom = "lastLoadedRoom";    // int, 0 (a RoomManager::Rooms value)
inline constexpr const char* kWcBroj = "WcBroj";                    // int, 0
inline constexpr const char* kTotalStarts = "totalStarts";          // int, 0
inline constexpr const char* kRated = "rated";                      // int, 0
inline constexpr const char* kDontRate = "dontRate";                // int, 0
inline constexpr const char* kLiked = "liked";                      // int, 0
inline constexpr const char* kShared = "shared";                    // int, 0
inline constexpr const char* kPushNotif = "PushNotif";              // string, "true"
inline constexpr const char* kFloatNotif = "FloatNotif";            // string, "true"
inline constexpr const char* kImaFloatingIcon = "imaFloatingIcon";  // string, "false" (never written)
inline constexpr const char* kImaProdaja = "ImaProdaja";            // string, "Da" (never written)
inline constexpr const char* kOtvorenBuyNow = "otvorenBuyNow";      // int, 0

// --- The pet: need meters, awake flag, stroking, wardrobe slots ------------------------
inline constexpr const char* kPlayValue = "playValue";        // float, 0 (the happiness bonus passes its own value)
inline constexpr const char* kEatValue = "eatValue";          // float, 0
inline constexpr const char* kWcValue = "wcValue";            // float, 0
inline constexpr const char* kTimeOnSave = "timeOnSave";      // int, 0 (seconds since 1970-01-01 UTC)
inline constexpr const char* kIsAwake = "isAwake";            // int, 0
inline constexpr const char* kValuePlay = "valuePlay";        // float, the reader's current bonus
inline constexpr const char* kStrokaLevel1 = "StrokaLevel1";  // int, the current stroking level
// JSONLevel0 + "." + JSONLevel1 + "." + uniqueID + "._selectedItem": int, 0.
inline constexpr const char* kSlotKeySeparator = ".";
inline constexpr const char* kSelectedItemSuffix = "._selectedItem";

// --- Kitchen: food inventory, tutorial meal, mixer -------------------------------------
inline constexpr const char* kItems = "_items";           // string, "" (the food inventory)
inline constexpr const char* kJeo = "jeo";                // int, -
inline constexpr const char* kKstringPrefix = "Kstring";  // "Kstring" + i: string, "" (never written)

// --- Field and rewards: sacks, plots, daily reward -------------------------------------
inline constexpr const char* kItems1 = "_items1";                 // string, "" (the seed-sack inventory)
inline constexpr const char* kVremePrefix = "Vreme";              // "Vreme" + i: int, 122 (122 empty, 121 just planted)
inline constexpr const char* kImeSuffix = "Ime";                  // i + "Ime": string, the plot's current name
inline constexpr const char* kOkosenaPrefix = "Okosena";          // "Okosena" + i: string, ""
inline constexpr const char* kTimerHranaPrefix = "TimerHrana";    // "TimerHrana" + parent name: float, 121
inline constexpr const char* kVremeHranaSave = "VremeHranaSave";  // int, 0
inline constexpr const char* kSysString = "sysString";            // string, ""
inline constexpr const char* kDifference = "difference";          // int, the reader's current value
inline constexpr const char* kDayOffer = "DayOffer";              // int, the reader's current value

// --- Arcade mini-games ------------------------------------------------------------------
inline constexpr const char* kCircleCoinsTap = "CircleCoinsTap";              // int, 0
inline constexpr const char* kUkupnoCoinsClocks = "ukupnoCoinsClocks";        // int, 0
inline constexpr const char* kPareBubbles = "PareBubbles";                    // int, 0
inline constexpr const char* kDrawPare = "DrawPare";                          // int, 0
inline constexpr const char* kLevelBroj = "LevelBroj";                        // int, 0
inline constexpr const char* kLopticaSkace = "LopticaSkace";                  // int, 0
inline constexpr const char* kPrviUlazDonut = "prviUlazDonut";                // int, 0
inline constexpr const char* kPrviUlaz = "prviUlaz";                          // int, 1
inline constexpr const char* kPareBreak = "pareBreak";                        // int, 0
inline constexpr const char* kBrojacZaReklameBrick = "brojacZaReklameBrick";  // int, 0
inline constexpr const char* kBest = "best";                                  // int, 99
inline constexpr const char* kTime = "time";                                  // int, 0
inline constexpr const char* kBestScore = "BestScore";                        // int, 0
inline constexpr const char* kGameMode = "GameMode";                          // int, 0 (never written)

// --- Action mini-games ------------------------------------------------------------------
inline constexpr const char* kScoreCandy = "scoreCandy";          // int, 0
inline constexpr const char* kScoreNovi = "ScoreNovi";            // int, 0
inline constexpr const char* kDodajNovac = "dodajNovac";          // int, 0
inline constexpr const char* kBirdUnlockedPrefix = "Unlocked";    // "Unlocked" + n: int, 0
inline constexpr const char* kIzabranaPtica = "izabranaPtica";    // string, "1"
inline constexpr const char* kKupljen1 = "kupljen1";              // int, 0 (never written)
inline constexpr const char* kKupljen2 = "kupljen2";              // int, 0 (never written)
inline constexpr const char* kGameCount = "gameCount";            // int, 1
inline constexpr const char* kIntCount = "intCount";              // int, -
inline constexpr const char* kHighScore = "highScore";            // int, 0
inline constexpr const char* kScore = "Score";                    // int, 0

// --- Colouring book ---------------------------------------------------------------------
inline constexpr const char* kEffectsOnOff = "effectsOnOff";                // int, 0
inline constexpr const char* kPowerSavingOnOff = "powerSavingOnOff";        // int, 0
inline constexpr const char* kMusicOnOff = "musicOnOff";                    // int, 0
inline constexpr const char* kNightModeOnOff = "nightModeOnOff";            // int, 0
inline constexpr const char* kPictureUnlockedPrefix = "unlocked";           // "unlocked" + picture number: int, 0
inline constexpr const char* kPictureEditedPrefix = "pictureEdited";        // "pictureEdited" + picture number: int, -
inline constexpr const char* kLastEditIdSuffix = "lastEditID";              // "pictureEdited" + number + "lastEditID": int, 0
inline constexpr const char* kNumberOfStarts = "numberOfStarts";            // int, -

// --- Keys built from parts ---------------------------------------------------------------
// prefix + the decimal digits of i ("Vreme" + 3 is "Vreme3").
inline std::string WithIndex(std::string_view prefix, int i) { return std::string(prefix) + std::to_string(i); }
// The decimal digits of i + suffix (0 + "Ime" is "0Ime").
inline std::string IndexWith(int i, std::string_view suffix) { return std::to_string(i) + std::string(suffix); }
// prefix + name ("TimerHrana" + the timer object's parent's name).
inline std::string WithName(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name);
}
// A wardrobe or arrangement slot's selection: "wardrobe.hats.1._selectedItem".
inline std::string SelectedItem(std::string_view jsonLevel0, std::string_view jsonLevel1, int uniqueID) {
    return std::string(jsonLevel0) + kSlotKeySeparator + std::string(jsonLevel1) + kSlotKeySeparator +
           std::to_string(uniqueID) + kSelectedItemSuffix;
}
// "pictureEdited" + number + "lastEditID".
inline std::string PictureLastEditId(int picture) {
    return WithIndex(kPictureEditedPrefix, picture) + kLastEditIdSuffix;
}

} // namespace PrefKeys
