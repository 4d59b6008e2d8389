/*
 * Runs the life of a used power-up: Started begins its sound and particles, Tick counts its time,
 * and Ended removes the effects. All power-ups share the runner's single powerupSource, so ending
 * one may have to give the sound back to another.
 */
#include "minigames/action/runner/Consumable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/time/Time.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterInputController.h"

using engine::GameObject;

bool Consumable::CanBeUsed(CharacterInputController&) { return true; }

void Consumable::Started(CharacterInputController& c) {
    m_SinceStart = 0;
    if (activatedSound && c.powerupSource) {
        c.powerupSource->SetClip(activatedSound);
        c.powerupSource->Play();
    }
    if (activatedParticle) {
        m_ParticleSpawned = GameObject::Instantiate(*activatedParticle);
        auto* particles = m_ParticleSpawned->GetComponent<engine::ParticleSystem>();
        m_ParticleLoops = particles && particles->main.loop;
        // A one-shot effect removes itself after its duration; a looping one stays until Ended.
        if (particles && !m_ParticleLoops) GameObject::Destroy(m_ParticleSpawned, particles->main.duration);
        m_ParticleSpawned->SetParent(&c.characterCollider->gameObject(), false);
        // The template's own position serves as the offset from the collider.
        m_ParticleSpawned->transform().SetLocalPosition(activatedParticle->transform().position());
    }
}

void Consumable::Tick(CharacterInputController&) {
    m_SinceStart += engine::Time::deltaTime();
    // Only marks the power-up as finished; Ended is a separate call.
    if (m_SinceStart >= duration) m_Active = false;
}

void Consumable::Ended(CharacterInputController& c) {
    if (m_ParticleSpawned && m_ParticleLoops) GameObject::Destroy(m_ParticleSpawned);
    m_ParticleSpawned = nullptr;
    // Stops the source only if it still plays this clip, as a later power-up may have taken it
    // over.
    if (c.powerupSource && activatedSound && c.powerupSource->clip() == activatedSound && c.powerupSource->isPlaying())
        c.powerupSource->Stop();
    for (Consumable* other : c.consumables())
        if (other != this && other->active() && other->activatedSound && c.powerupSource) {
            c.powerupSource->SetClip(other->activatedSound);
            c.powerupSource->Play();
        }
}
