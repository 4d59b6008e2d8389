#pragma once

// The objects that code on different floors finds by name: the host answers "Ads" and the
// boot scene's "Loading", the host bridge asks the house's managers on "GameManagers", the
// mini-games' panel sounds its clicks there. The scene builders give these names; nothing
// else types them.
namespace ObjectNames {

// Persistent from the boot scene on: the advert manager and the store purchaser.
inline constexpr const char* kAds = "Ads";
// Persistent from the boot scene on: the mini-games' coin hand-over (Moneyyy).
inline constexpr const char* kMiniGameHub = "MiniGameHub";
// The boot scene's loader, which the host tells to go on.
inline constexpr const char* kLoading = "Loading";
// The house's managers' object: the registry and every manager of its slots.
inline constexpr const char* kGameManagers = "GameManagers";

} // namespace ObjectNames
