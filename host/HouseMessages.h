#pragma once
#include "base/ObjectNames.h"

// What the host bridge asks of the house, by name: the by-name operations that the advert
// manager, the promotion panel and the store purchaser send to the house's managers'
// object (ObjectNames::kGameManagers). The host bridge knows no manager; each operation is
// registered, under the name given here, by the manager that owns it, which checks its own
// state and logs what it refuses.
namespace HouseMessages {

inline constexpr const char* kObject = ObjectNames::kGameManagers;

// Rewarded videos watched in the house; each takes the video's position (VideoRewards.h).
inline constexpr const char* kPayLevelVideo = "PayLevelVideo";      // LevelManager
inline constexpr const char* kBuyWatchVideo = "BuyWatchVideo";      // ArrangementManager
inline constexpr const char* kPayVideoFood = "PayVideoFood";        // InventoryManager
inline constexpr const char* kPaySpeedUpVideo = "PaySpeedUpVideo";  // TimerDzak
inline constexpr const char* kPaySleepVideo = "PaySleepVideo";      // RoomManager
inline constexpr const char* kPayWatchedVideo = "PayWatchedVideo";  // RoomManager: any other position

// The promotion panel (RoomManager).
inline constexpr const char* kOpenInterStitial = "OpenInterStitial";
inline constexpr const char* kCloseInterStitial = "CloseInterStitial";

// A completed store pack; each takes the amount.
inline constexpr const char* kAddPurchasedCoins = "AddPurchasedCoins";        // CoinManager
inline constexpr const char* kAddPurchasedDiamonds = "AddPurchasedDiamonds";  // DiamantDisplay

} // namespace HouseMessages
