#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
}
class CharacterInputController;

// The runner's collider: picks up coins, premium tokens, diamonds and power-ups, and takes
// the hits of obstacles. Premium tokens and diamonds of the whole visit are handed to the
// house through "RunnerCoin" and "RunnerDijamant".
class CharacterCollider : public engine::Behaviour {
public:
    CharacterInputController* controller = nullptr;
    engine::GameObject* koParticle = nullptr;
    std::shared_ptr<engine::AudioClip> coinSound;
    std::shared_ptr<engine::AudioClip> diamondSnd;
    std::shared_ptr<engine::AudioClip> premiumSound;
    std::vector<engine::GameObject*> magnetCoins;
    // Premium tokens and diamonds picked up during this visit of the scene.
    int Novac = 0;
    int diamant = 0;

    static constexpr const char* s_HitHash = "Hit";
    static constexpr const char* s_BlinkingValueHash = "_BlinkingValue";
    static constexpr float k_MagnetSpeed = 10;
    static constexpr int k_CoinsLayerIndex = 8;
    static constexpr int k_ObstacleLayerIndex = 9;
    static constexpr int k_PowerupLayerIndex = 10;
    static constexpr float k_DefaultInvinsibleTime = 2;
    static constexpr float k_BlinkPeriod = 0.1f;

    void Init();
    // Immune to obstacles for `time` seconds, blinking.
    void SetInvincible(float time = k_DefaultInvinsibleTime);
    void SetInvincibleExplicit(bool invincible) { m_Invincible = invincible; }
    bool invincible() const { return m_Invincible; }
    // Halves the collider's height while sliding, and gives it back after.
    void Slide(bool sliding);
    engine::BoxCollider& collider() const { return *m_Collider; }
    engine::AudioSource* audio() const { return m_Audio; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine InvincibleTimer(float timer);

    bool m_Invincible = false;
    engine::BoxCollider* m_Collider = nullptr;
    engine::AudioSource* m_Audio = nullptr;
    float m_StartingColliderHeight = 0;
};
