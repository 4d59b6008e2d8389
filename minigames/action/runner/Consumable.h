#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "minigames/action/runner/ConsumableType.h"

namespace engine {
class AudioClip;
}
class CharacterInputController;

// A power-up: lies on the track or is held in reserve, and runs on a timer once used.
class Consumable : public engine::Behaviour {
public:
    using ConsumableType = ::ConsumableType;

    float duration = 0;
    std::string icon;
    std::shared_ptr<engine::AudioClip> activatedSound;
    engine::GameObject* activatedParticle = nullptr;  // a template
    bool canBeSpawned = true;

    bool active() const { return m_Active; }
    float timeActive() const { return m_SinceStart; }
    // A second power-up of the same kind starts this one's time again.
    void ResetTime() { m_SinceStart = 0; }

    virtual ConsumableType GetConsumableType() const = 0;
    virtual std::string GetConsumableName() const = 0;
    virtual int GetPrice() const = 0;
    virtual int GetPremiumCost() const = 0;
    virtual bool CanBeUsed(CharacterInputController& c);
    virtual void Started(CharacterInputController& c);
    virtual void Tick(CharacterInputController& c);
    virtual void Ended(CharacterInputController& c);

protected:
    bool m_Active = true;
    float m_SinceStart = 0;
    engine::GameObject* m_ParticleSpawned = nullptr;
    bool m_ParticleLoops = false;
};
