/*
 * Keeps the panel that awoke last as the shared instance, plays its click sound and passes the
 * close request to the house object by name.
 */
#include "host/ads/zainter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "host/HouseMessages.h"

void zainter::Awake() { instance = this; }

void zainter::OnDestroy() {
    // A panel destroyed after a newer one awoke must leave the newer pointer alone.
    if (instance == this) instance = nullptr;
}

void zainter::ZaKlike() {
    if (Zvuk && Pesma) Zvuk->PlayOneShot(Pesma);
}

void zainter::CloseInterstitial() {
    ZaKlike();
    engine::GameObject::SendMessageTo(HouseMessages::kObject, HouseMessages::kCloseInterStitial);
}

const engine::MethodTable& zainter::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<zainter>(Behaviour::Methods())
        .Add("ZaKlike", &zainter::ZaKlike)
        .Add("CloseInterstitial", &zainter::CloseInterstitial);
    return table;
}
