/*
 * Declares the component that holds a run's player state: lane, jump and slide progress, running
 * power-ups and counters. Public fields are the settings and links to be filled in before a run;
 * the private ones change as the methods run. Several accessors return references, so callers can
 * change the counters and the power-up list directly.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
}
class CharacterCollider;
class CharacterRunner;
class Consumable;
class TrackManager;

// The runner on its three lanes, driven by swipes: left and right change lane, up jumps,
// down slides. The track moves this object along the track; its collider child moves
// towards the chosen lane and the jump's height.
class CharacterInputController : public engine::Behaviour {
public:
    // Jump, Slide and ChangeLane do nothing without it; StopMoving uses it unchecked.
    TrackManager* trackManager = nullptr;
    CharacterRunner* character = nullptr;
    // Must be set before Init and Begin, which use it unchecked.
    CharacterCollider* characterCollider = nullptr;
    engine::GameObject* blobShadow = nullptr;
    // Units per second. It limits the collider's vertical movement too, so a low value also
    // flattens jumps.
    float laneChangeSpeed = 1;
    // Init copies this into the current life, so a later change takes effect at the next Init.
    int maxLife = 3;
    // The one power-up held in reserve, or null.
    Consumable* inventory = nullptr;
    // Track distance covered by a jump when speedRatio is 0; it stretches as the ratio rises.
    float jumpLength = 2;
    float jumpHeight = 1.2f;
    float slideLength = 2;
    std::shared_ptr<engine::AudioClip> slideSound;
    std::shared_ptr<engine::AudioClip> powerUpUseSound;
    engine::AudioSource* powerupSource = nullptr;

    static constexpr const char* s_DeadHash = "Dead";
    // The name given to Animator::Play, whereas the others here are names of animator parameters.
    static constexpr const char* s_RunStartHash = "runStart";
    static constexpr const char* s_MovingHash = "Moving";
    static constexpr const char* s_JumpingHash = "Jumping";
    static constexpr const char* s_JumpingSpeedHash = "JumpSpeed";
    static constexpr const char* s_SlidingHash = "Sliding";
    static constexpr int k_StartingLane = 1;
    static constexpr float k_GroundingSpeed = 80;
    static constexpr float k_ShadowRaycastDistance = 100;
    static constexpr float k_ShadowGroundOffset = 0.01f;
    static constexpr float k_TrackSpeedToJumpAnimSpeedRatio = 0.6f;
    // A fraction of the screen's width: 10 pixels on a screen 1000 wide.
    static constexpr float k_MinSwipeLength = 0.01f;
    static constexpr engine::Vector3 k_StartingPosition{0, 0, 2};

    // The run's counters.
    int& coins() { return m_Coins; }
    int& premium() { return m_Premium; }
    int& Diamant() { return m_diamant; }
    int& currentLife() { return m_CurrentLife; }
    // The live list, not a copy; Consumable::Ended walks it to find the power-ups still running.
    std::vector<Consumable*>& consumables() { return m_ActiveConsumables; }
    bool isJumping() const { return m_Jumping; }
    bool isSliding() const { return m_Sliding; }
    int currentLane() const { return m_CurrentLane; }
    const engine::Vector3& targetPosition() const { return m_TargetPosition; }

    void Init();
    void Begin();
    void End();
    void CleanConsumable();
    void StartRunning();
    void StopMoving();
    void Jump();
    void Slide();
    void StopSliding();
    void ChangeLane(int direction);
    void UseInventory();
    void UseConsumable(Consumable* c);
    void CheatInvincible(bool invincible) { m_IsInvincible = invincible; }
    bool IsCheatInvincible() const { return m_IsInvincible; }

    void Awake() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

private:
    void ReadSwipe();

    int m_Coins = 0;
    int m_Premium = 0;
    int m_diamant = 0;
    int m_CurrentLife = 0;
    std::vector<Consumable*> m_ActiveConsumables;
    // A bit mask rather than a layer index; 0 matches no layer.
    int m_ObstacleLayer = 0;
    bool m_IsInvincible = false;
    // The track's worldDistance when the jump began; read only while m_Jumping is set.
    float m_JumpStart = 0;
    float m_SlideStart = 0;
    bool m_Jumping = false;
    bool m_Sliding = false;
    engine::AudioSource* m_Audio = nullptr;
    // 0 is left, 1 the middle and 2 right; ChangeLane refuses anything outside.
    int m_CurrentLane = k_StartingLane;
    // Local to this object and used for the collider; its y stays 0, as Update adds the jump's
    // height to a copy.
    engine::Vector3 m_TargetPosition{};
    // In screen pixels; ReadSwipe scales only the difference from it.
    engine::Vector2 m_StartingTouch{};
    bool m_IsSwiping = false;
};
