#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The settings room's buttons: entering and leaving the room, and the links to the maker's
// other apps in the store, its developer page and its privacy page.
//
// Log line: "BriskoOpen" (before the Brisko app's page opens).
class Settings : public engine::Behaviour {
public:
    static constexpr const char* kBriskoOpen = "BriskoOpen";

    // The settings icon: the room sound plays the next-room clip and the room opens.
    void OpenSet();
    // The close: the banner comes back and the living room opens.
    void QuitSettings();
    void Privacy();
    void MoreGames();

    void RuskAndSevi();
    void MiroPromotion();
    void TrelkVaun();
    void BriskoOpen();
    void Pavo1();
    void OpenGorfa();
    void PavoPro();
    void Pavo2();
    void Quob();
    void Vorna();
    void QuobOpen();
    void KeshOpen();
    void KeshOpen2();
    void FeskoOpen();
    void DornelOpen();
    void Hamby();
    void KeshOpenSettings();
    void FeskoOpenSettings();
    void HambySettings();
    void OpenSevi();

    const engine::MethodTable& Methods() const override;
};
