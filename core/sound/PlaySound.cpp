/*
 * Filters trigger contacts by tag, then plays the object's own source; without a source the
 * contact is silently ignored.
 */
#include "core/sound/PlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/Random.h"

void PlaySound::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != kPlayerTag) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    // Drawn anew for each contact, so repeated touches vary in sound.
    source->SetPitch(engine::Random::Range(0.8f, 1.2f));
    source->Play();
}
