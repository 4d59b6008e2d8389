#pragma once

// The wardrobe's and the room arrangement's shared vocabulary: slot tags, the currency
// icons' sprite names, the states played, the messages sent and the log lines.
namespace WardrobeNames {

inline constexpr const char* kTagWardrobeSlot = "wardrobe-container";  // a slot on the pet
inline constexpr const char* kTagRoomSlot = "item-container";          // a slot in a room
inline constexpr const char* kSelectedKeySuffix = "._selectedItem";

// The currency icons' sprites, by name.
inline constexpr const char* kCoinSprite = "coin";
inline constexpr const char* kDiamondSprite = "dijamant";

// The pet's states.
inline constexpr const char* kPresvlacenjeStrelica = "PresvlacenjeStrelica";
inline constexpr const char* kKapeAsset = "kape asset";
inline constexpr const char* kPresvlacenjeSoba = "PresvlacenjeSoba";
inline constexpr const char* kOdecaProm = "19_Odeca_prom";
inline constexpr const char* kSpavacaIdleBudan = "SpavacaIdleBudan";
inline constexpr const char* kSpavaSoba = "SpavaSoba";
// The icons' states.
inline constexpr const char* kKlikCetka = "klikCetka";
inline constexpr const char* kKlikGarderoba = "klikGarderoba";

// The shop, opened at the page of the currency missing.
inline constexpr const char* kOpenShop = "OpenShop";          // to the managers' object
inline constexpr const char* kShopTabs = "ShopGore";          // the shop's tab object
inline constexpr const char* kClickOnDiamond = "ClickOnDiamond";  // brings the coin page forward
inline constexpr const char* kClickOnCoins = "ClickOnCoins";      // brings the diamond page forward

// The eyes' pictures: <folder><identifier>/right and .../left.
inline constexpr const char* kEyesFolder = "Textures/wardrobe/eyes/";

// Routines started by name.
inline constexpr const char* kIconClick = "IconClick";
inline constexpr const char* kWaith1 = "Waith1";

// Log lines.
inline constexpr const char* kLogShopOpened = "Kliknuto";
inline constexpr const char* kLogMaskZero = "Ovdemove";
inline constexpr const char* kLogKitchenLeft = "ZovesLiKORUTINU";

} // namespace WardrobeNames
