#pragma once
#include <initializer_list>
#include <string>

#include "base/SceneIndex.h"
#include "host/HouseMessages.h"

class IGameManager;

// The rewarded videos' positions and where each watched video's reward goes: the advert
// manager's reward table, as data. A position names where a video was asked for and, when
// the host reports it watched, its receiver: an object (a mini-game's, sent "Odgledano"),
// or one of the house's managers on "GameManagers", sent its own operation with the
// position. The receiver pays and checks its own state; house receivers pass Payable first.
namespace VideoRewards {

// Positions asked for by the mini-games.
inline constexpr const char* kZaGameOver = "zaGameOver";  // the car game's continue offer
inline constexpr const char* kZaPles = "zaPles";
inline constexpr const char* kDupliCoinsBirds = "DupliCoinsBirds";
inline constexpr const char* kNastaviBricks = "NastaviBricks";
inline constexpr const char* kDupliCoins2048 = "DupliCoins2048";
inline constexpr const char* kDupliCoinsDonut = "DupliCoinsDonut";
inline constexpr const char* kDupliCoinsDrawLines = "DupliCoinsDrawLines";
inline constexpr const char* kDupliCoinsBubbles = "DupliCoinsBubbles";
inline constexpr const char* kDupliCoinsTapNJump = "DupliCoinsTapNJump";
inline constexpr const char* kDupliCoinsClocks = "DupliCoinsClocks";
inline constexpr const char* kDupliCoinsCircle = "DupliCoinsCircle";
// The bow game's game-over video: the game offers no reward for it, and it pays nothing.
inline constexpr const char* kGameOverArrowVideo = "GameOverArrowVideo";
// Positions paid in the house.
inline constexpr const char* kZaSpavanje = "zaSpavanje";        // the sleep drink
inline constexpr const char* kLevelVideo = "LevelVideo";        // the level-up panel: its coins once more
inline constexpr const char* kMaskeOdgledao = "MaskeOdgledao";  // the wardrobe and arrangement offer
inline constexpr const char* kHrana = "Hrana";                  // the supermarket's video food
inline constexpr const char* kHranaUbrzaj = "HranaUbrzaj";      // a field plot's speed-up
// Any other position ("MainScena", the gift box's, among them) opens the house's
// video-watched panel.

// What a mini-game's receiver is sent, and the receivers: the object of each game that
// pays its video (the game's scene names its object so).
inline constexpr const char* kOdgledano = "Odgledano";
inline constexpr const char* kCarReceiver = "car";
inline constexpr const char* kGranicaReceiver = "Granica";
inline constexpr const char* kBirdsReceiver = "Dupli";
inline constexpr const char* kBricksReceiver = "MainCanvas";
inline constexpr const char* k2048Receiver = "GameManager";
inline constexpr const char* kDonutReceiver = "PanelGlavni";
inline constexpr const char* kDrawLinesReceiver = "ManagerDriveLine";
inline constexpr const char* kBubblesReceiver = "ShapesManager";
inline constexpr const char* kTapNJumpReceiver = "Canvas_ingameUI";
inline constexpr const char* kClocksReceiver = "Canvas";
inline constexpr const char* kCircleReceiver = "MainMenu";

struct Reward {
    const char* position;
    const char* receiver;     // the object sent `method`; none: the video pays nothing
    const char* method;
    bool house;               // a house manager's operation: it takes the position
    int onlyInScene = -1;     // else: only while this scene is loaded; in any other nothing
};

// Tried in this order; the first position that matches pays.
inline constexpr Reward kRewards[] = {
    {kZaGameOver, kCarReceiver, kOdgledano, false, SceneIndex::kCarGame},
    {kZaSpavanje, HouseMessages::kObject, HouseMessages::kPaySleepVideo, true},
    {kZaPles, kGranicaReceiver, kOdgledano, false},
    {kDupliCoinsBirds, kBirdsReceiver, kOdgledano, false},
    {kNastaviBricks, kBricksReceiver, kOdgledano, false},
    {kDupliCoins2048, k2048Receiver, kOdgledano, false},
    {kDupliCoinsDonut, kDonutReceiver, kOdgledano, false},
    {kDupliCoinsDrawLines, kDrawLinesReceiver, kOdgledano, false},
    {kDupliCoinsBubbles, kBubblesReceiver, kOdgledano, false},
    {kDupliCoinsTapNJump, kTapNJumpReceiver, kOdgledano, false},
    {kDupliCoinsClocks, kClocksReceiver, kOdgledano, false},
    {kDupliCoinsCircle, kCircleReceiver, kOdgledano, false},
    {kGameOverArrowVideo, nullptr, nullptr, false},
    {kLevelVideo, HouseMessages::kObject, HouseMessages::kPayLevelVideo, true},
    {kMaskeOdgledao, HouseMessages::kObject, HouseMessages::kBuyWatchVideo, true},
    {kHrana, HouseMessages::kObject, HouseMessages::kPayVideoFood, true},
    {kHranaUbrzaj, HouseMessages::kObject, HouseMessages::kPaySpeedUpVideo, true},
};
// Where every other position goes.
inline constexpr Reward kOtherPosition = {nullptr, HouseMessages::kObject, HouseMessages::kPayWatchedVideo, true};

// The rule of every reward paid in the house: only while the house is loaded, and only
// through managers that have started (one that has not read its saved state would write
// its empty values over them). False, and logged, otherwise:
//   "video reward outside the house: <position>"
//   "video reward without its manager: <position>"
bool Payable(const std::string& position, std::initializer_list<const IGameManager*> managers);
void LogOutsideHouse(const std::string& position);
void LogWithoutManager(const std::string& position);

} // namespace VideoRewards
