#pragma once

// The addresses the game opens: the store pages of the maker's other apps (the store's
// app-details links of their package identifiers), the maker's developer page, the privacy
// page and the maker's social page.
namespace AppLinks {

inline constexpr const char* kRuskAndSevi = "https://play.google.com/store/apps/details?id=com.pethousegames.ruskandsevi";
inline constexpr const char* kMiro = "https://play.google.com/store/apps/details?id=com.pethousegames.miro";
inline constexpr const char* kTrelk = "https://play.google.com/store/apps/details?id=com.pethousegames.trelk";
inline constexpr const char* kBrisko = "https://play.google.com/store/apps/details?id=com.pethousegames.brisko";
inline constexpr const char* kPavo = "https://play.google.com/store/apps/details?id=com.pethousegames.pavo";
inline constexpr const char* kGorfa = "https://play.google.com/store/apps/details?id=com.pethousegames.gorfa";
// The second Pavo app and its pro edition.
inline constexpr const char* kPavo2 = "https://play.google.com/store/apps/details?id=com.pethousegames.pavo2";
inline constexpr const char* kPavo2Pro = "https://play.google.com/store/apps/details?id=com.pethousegames.pavo2pro";
inline constexpr const char* kVorna = "https://play.google.com/store/apps/details?id=com.pethousegames.vorna";
inline constexpr const char* kQuob = "https://play.google.com/store/apps/details?id=com.pethousegames.quob";
inline constexpr const char* kKesh = "https://play.google.com/store/apps/details?id=com.pethousegames.kesh";
inline constexpr const char* kKesh2 = "https://play.google.com/store/apps/details?id=com.pethousegames.kesh2";
inline constexpr const char* kFesko = "https://play.google.com/store/apps/details?id=com.pethousegames.fesko";
inline constexpr const char* kDornel = "https://play.google.com/store/apps/details?id=com.pethousegames.dornel";
inline constexpr const char* kPlim = "https://play.google.com/store/apps/details?id=com.pethousegames.plim";
inline constexpr const char* kSevi = "https://play.google.com/store/apps/details?id=com.pethousegames.sevi";

inline constexpr const char* kDeveloperPage = "https://play.google.com/store/apps/developer?id=Pet+House+Games";
inline constexpr const char* kPrivacyPage = "https://www.pethousegames.com/privacy";
inline constexpr const char* kSocialPage = "https://www.facebook.com/pethousegame";

} // namespace AppLinks
