/*
 * Plays a click sound and closes the promotion panel by passing the request on, by name, to the
 * room manager's object. The static instance points at the latest zainter to wake.
 */
#include "host/zainter.h"

#include "core/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "rooms/RoomManager.h"

namespace {
// The room controller's close of the promotion panel, reached by name on its object.
constexpr const char* kCloseInterStitial = "CloseInterStitial";
}

void zainter::Awake() { instance = this; }

void zainter::OnDestroy() {
    // A newer zainter may have taken over the pointer, and must not lose it when this one goes.
    if (instance == this) instance = nullptr;
}

void zainter::ZaKlike() {
    if (Zvuk && Pesma) Zvuk->PlayOneShot(Pesma);
}

void zainter::CloseInterstitial() {
    ZaKlike();
    if (Managers::Room) Managers::Room->gameObject().SendMessage(kCloseInterStitial);
}

const engine::MethodTable& zainter::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<zainter>(Behaviour::Methods())
        .Add("ZaKlike", &zainter::ZaKlike)
        .Add("CloseInterstitial", &zainter::CloseInterstitial);
    return table;
}
