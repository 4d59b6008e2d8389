/*
 * Plays its clip shortly after being enabled and hides its own object when a timer, started at the
 * same moment, runs out.
 */
#include "minigames/action/runner/CountdownSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void CountdownSound::Awake() { m_Source = GetComponent<engine::AudioSource>(); }

void CountdownSound::OnEnable() {
    // Without a source or clip the time is 0, so the first Update with any elapsed time hides the
    // object.
    m_TimeToDisable = m_Source && m_Source->clip() ? m_Source->clip()->length() : 0.f;
    StartCoroutine(PlayDelayed());
}

engine::Routine CountdownSound::PlayDelayed() {
    co_await engine::Seconds(k_StartDelay);
    if (m_Source && m_Source->clip()) m_Source->Play();
}

void CountdownSound::Update() {
    m_TimeToDisable -= engine::Time::deltaTime();
    if (m_TimeToDisable < 0) gameObject().SetActive(false);
}
