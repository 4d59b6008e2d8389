/*
 * Holds the parts of the gesture that the soaps share: Awake records the home position and finds
 * the sound, and StartReturn and StopReturn keep at most one glide running through return_.
 */
#include "pet/SoapBar.h"

#include "engine/audio/AudioSource.h"
#include "engine/gfx/Renderer.h"
#include "pet/ReturnMotion.h"

void SoapBar::Awake() {
    _startPosition = transform().position();
    _soapSound = GetComponent<engine::AudioSource>();
}

void SoapBar::ShowPetColliders(bool shown) {
    for (engine::GameObject* o : {playCollider, eatCollider, HeadCollider})
        if (o) o->SetActive(shown);
}

void SoapBar::SetSortingOrder(int order) {
    if (auto* r = GetComponent<engine::Renderer>()) r->sortingOrder = order;
}

void SoapBar::PlaySound() {
    if (_soapSound) _soapSound->Play();
}

void SoapBar::StopSound() {
    if (_soapSound) _soapSound->Stop();
}

bool SoapBar::SoundPlaying() const { return _soapSound && _soapSound->isPlaying(); }

void SoapBar::StartReturn(float t0) {
    // Two glides at once would both move the soap, so the old one goes first.
    StopReturn();
    return_ = StartCoroutine(MoveFromTo(transform(), transform().position(), _startPosition, retrunSpeed, t0, 1.f, false));
}

void SoapBar::StopReturn() {
    if (return_) StopCoroutine(return_);
    // 0 stands for no glide, so a second stop does nothing.
    return_ = 0;
}
