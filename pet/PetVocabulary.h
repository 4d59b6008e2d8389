#pragma once

// The pet's animation vocabulary: the names that code and the pet's two state machines
// ("Tutorial" and "Character 2", data/controllers/) share. Every parameter is an integer;
// states are played and tested by name.
namespace PetVocabulary {

// The state machines, loaded from the app's resources.
inline constexpr const char* kTutorialMachine = "Tutorial";
inline constexpr const char* kCharacterMachine = "Character 2";

// Integer parameters.
inline constexpr const char* kHungry = "Hungry";  // fullness at most 20 and awake, once the tutorial is done
inline constexpr const char* kWC = "WC";          // the same for the toilet meter
inline constexpr const char* kPlay = "Play";      // the same for happiness
inline constexpr const char* kKruzi = "Kruzi";    // the variation counter
inline constexpr const char* kGlavaUdarac = "glavaUdarac";                // head-tap combo: -1, 0, 1, 2
inline constexpr const char* kUdaracGlavaInteger = "udaracGlavaInteger";  // 0 at the third head tap in the kitchen
inline constexpr const char* kUdarci = "Udarci";                          // foot taps: 0, 1, 0, ...
inline constexpr const char* kMazenje = "Mazenje";                        // 0 stroked, 4 a stroke released
inline constexpr const char* kGladan = "gladan";                          // the tutorial's hunger
inline constexpr const char* kSpava = "Spava";                            // the tutorial's sleep
inline constexpr const char* kJedelepo = "jedelepo";                      // taste of the food eaten
inline constexpr const char* kWcBrojac = "WcBrojac";                      // the toilet-visit parity
inline constexpr const char* kWcanimacije = "wcanimacije";                // the next toilet animation

// States.
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kArrangment = "Arrangment";
inline constexpr const char* kIdlePresvlacenje = "IdlePresvlacenje";
inline constexpr const char* kMiniGame = "miniGame";
inline constexpr const char* kUlaz = "ulaz";
inline constexpr const char* kPrvaPrazna = "PrvaPrazna";  // the tutorial's first, empty pose
inline constexpr const char* kDrugaWc = "drugaWc";
inline constexpr const char* kTrecaWc = "trecaWc";
inline constexpr const char* kWcIzlazi = "wc izlazi";
inline constexpr const char* kUdaracGlava = "UdaracGlava";
inline constexpr const char* kSpGlava = "sp glava";
inline constexpr const char* kSpUdarac = "sp udarac";
inline constexpr const char* kUdaracNogaLeva = "UdaracNogaLeva";
inline constexpr const char* kSpUdaracNogaL = "sp udarac noga l";
inline constexpr const char* kUdaracNogaDesna = "UdaracNogaDesna";
inline constexpr const char* kSpUdaracNogaD = "sp udarac noga d";
inline constexpr const char* kMazenjeState = "mazenje";
inline constexpr const char* kGlavno = "glavno";
inline constexpr const char* kUdaracStomak = "udarac stomak";
inline constexpr const char* kSpStomak = "sp stomak";
inline constexpr const char* kSapunjaSe = "SapunjaSe";
inline constexpr const char* kDuvaUEkran = "duva u ekran";

} // namespace PetVocabulary
