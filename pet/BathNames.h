#pragma once

// The bathroom's shared vocabulary: the tags and names its objects carry, the states its
// animators play and the routines started by name.
namespace BathNames {

// Tags.
inline constexpr const char* kTagFoam = "sope-sphere";  // a foam ball on the pet
inline constexpr const char* kTagDrop = "Unistivac";    // a drop from the shower
inline constexpr const char* kTagSoap = "sapun";        // the soap's collider object
inline constexpr const char* kTagSoapSound = "Zvuk";    // where the soap makes its sound
inline constexpr const char* kTagNePropadaj = "NePropadaj";

// Objects found by name.
inline constexpr const char* kRain = "Rain6";                 // the screen rain
inline constexpr const char* kSoapTarget = "soap-collider";   // the second soap's target on the pet

// Foam balls' states.
inline constexpr const char* kGrow = "Raste";
inline constexpr const char* kShrink = "smanjise";
inline constexpr const char* kNormal = "normalno";
// The curtain's states.
inline constexpr const char* kCurtainOpens = "zavesaOtvori";
inline constexpr const char* kCurtainCloses = "zavesaZatvori";
// The coin pop-ups' parameter.
inline constexpr const char* kMoze = "Moze";

// The pet's states.
inline constexpr const char* kKupaSe = "KupaSe";
inline constexpr const char* kSapunjaSe = "SapunjaSe";
inline constexpr const char* kKupanjac = "kupanjac";
inline constexpr const char* kKupanjacTap = "kupanjac 0";
inline constexpr const char* kWcIdle = "WcIdle";
inline constexpr const char* kWcUlazi = "wc ulazi";
inline constexpr const char* kWcIzlazi = "wc izlazi";

// Routines started by name.
inline constexpr const char* kProveriJosJednom = "ProveriJosJednom";
inline constexpr const char* kBrojac = "Brojac";
inline constexpr const char* kDestroy = "Destroy";
inline constexpr const char* kUnistyKollajder = "UnistyKollajder";

// Log lines.
inline constexpr const char* kLogFoamTouched = "Pipkas li se";
inline constexpr const char* kLogNePropadaj = "nepropadaj";

} // namespace BathNames
