/*
 * Connects the settings buttons to their actions: two handlers change rooms through the shared
 * room manager, and the others open an address from `AppLinks`. The link handlers hold no state
 * and need no manager, so they work in any order. `Methods` lists each handler under its own name,
 * on top of the entries of `Behaviour`.
 */
#include "rooms/settings/Settings.h"

#include "base/AppLinks.h"
#include "core/Managers.h"
#include "core/sound/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "host/ads/adsKovo.h"
#include "rooms/RoomManager.h"

namespace {
// The link handlers all pass through here, so a change to how pages open belongs in this one
// place.
void Open(const char* address) { engine::Application::OpenURL(address); }
}

void Settings::OpenSet() {
    RoomManager* room = Managers::Room;
    // Without a room manager there is neither a sound source nor a room to open, so the click does
    // nothing.
    if (!room) return;
    // No volume is given here, unlike the settings click sound, which asks for 0.7.
    ClipPlayer::Play(room->GlobalAudioSource, room->NexTRoom, std::nullopt, gameObject().name());
    room->gotoSettings();
}

void Settings::QuitSettings() {
    // The banner is asked for before the room changes, and also when there is no room manager.
    adsKovo::ShowBanner();
    if (RoomManager* room = Managers::Room) room->goToLivingRoom();
}

void Settings::Privacy() { Open(AppLinks::kPrivacyPage); }
// The button `btnMoreGames` opens the same constant, so a new address reaches both.
void Settings::MoreGames() { Open(AppLinks::kDeveloperPage); }
void Settings::RuskAndSevi() { Open(AppLinks::kRuskAndSevi); }
void Settings::MiroPromotion() { Open(AppLinks::kMiro); }
void Settings::TrelkVaun() { Open(AppLinks::kTrelk); }
void Settings::BriskoOpen() {
    // Logged before the page opens, so the line is written whatever comes of the opening.
    engine::Log::Info(kBriskoOpen);
    Open(AppLinks::kBrisko);
}
void Settings::Pavo1() { Open(AppLinks::kPavo); }
void Settings::OpenGorfa() { Open(AppLinks::kGorfa); }
void Settings::PavoPro() { Open(AppLinks::kPavo2Pro); }
void Settings::Pavo2() { Open(AppLinks::kPavo2); }
void Settings::Quob() { Open(AppLinks::kPavo2); }
void Settings::Vorna() { Open(AppLinks::kVorna); }
void Settings::QuobOpen() { Open(AppLinks::kQuob); }
void Settings::KeshOpen() { Open(AppLinks::kKesh); }
void Settings::KeshOpen2() { Open(AppLinks::kKesh2); }
void Settings::FeskoOpen() { Open(AppLinks::kFesko); }
void Settings::DornelOpen() { Open(AppLinks::kDornel); }
void Settings::Hamby() { Open(AppLinks::kPlim); }
// This handler and the two below share their addresses with `KeshOpen`, `FeskoOpen` and `Hamby`.
// They are separate entries in the table, so one can be given another address without touching its
// twin.
void Settings::KeshOpenSettings() { Open(AppLinks::kKesh); }
void Settings::FeskoOpenSettings() { Open(AppLinks::kFesko); }
void Settings::HambySettings() { Open(AppLinks::kPlim); }
void Settings::OpenSevi() { Open(AppLinks::kSevi); }

const engine::MethodTable& Settings::Methods() const {
    using S = Settings;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The names are plain text that the compiler does not compare with the methods: after a
    // rename the string has to be changed by hand, and a new handler needs its own entry.
    static const engine::MethodTable table = engine::MethodTable::Of<S>(Behaviour::Methods())
                                                 .Add("OpenSet", &S::OpenSet)
                                                 .Add("QuitSettings", &S::QuitSettings)
                                                 .Add("Privacy", &S::Privacy)
                                                 .Add("MoreGames", &S::MoreGames)
                                                 .Add("RuskAndSevi", &S::RuskAndSevi)
                                                 .Add("MiroPromotion", &S::MiroPromotion)
                                                 .Add("TrelkVaun", &S::TrelkVaun)
                                                 .Add("BriskoOpen", &S::BriskoOpen)
                                                 .Add("Pavo1", &S::Pavo1)
                                                 .Add("OpenGorfa", &S::OpenGorfa)
                                                 .Add("PavoPro", &S::PavoPro)
                                                 .Add("Pavo2", &S::Pavo2)
                                                 .Add("Quob", &S::Quob)
                                                 .Add("Vorna", &S::Vorna)
                                                 .Add("QuobOpen", &S::QuobOpen)
                                                 .Add("KeshOpen", &S::KeshOpen)
                                                 .Add("KeshOpen2", &S::KeshOpen2)
                                                 .Add("FeskoOpen", &S::FeskoOpen)
                                                 .Add("DornelOpen", &S::DornelOpen)
                                                 .Add("Hamby", &S::Hamby)
                                                 .Add("KeshOpenSettings", &S::KeshOpenSettings)
                                                 .Add("FeskoOpenSettings", &S::FeskoOpenSettings)
                                                 .Add("HambySettings", &S::HambySettings)
                                                 .Add("OpenSevi", &S::OpenSevi);
    return table;
}
