/*
 * Splits a click in two: the press plays the sound, if the object has a source, and the release
 * calls the host.
 */
#include "rooms/settings/btnShare.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"

void btnShare::OnMouseDown() {
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
}

void btnShare::OnMouseUpAsButton() { HostCall::Call(HostProtocol::kShareAPP2, {HostProtocol::kNoValue}); }
