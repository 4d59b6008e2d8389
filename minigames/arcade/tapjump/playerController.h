#pragma once
#include "engine/core/Behaviour.h"
#include "minigames/arcade/tapjump/PlayerEvent.h"

// Tap and jump's ball (tagged "Player", on a 2D rigid body): each tap while it is alive
// pushes it up with a squash of its size; it keeps to x = 0. Touching a bar tagged "Enemy"
// kills it with a shake; passing a "Score" trigger scores once, the trigger being renamed
// "USED".
class playerController : public engine::Behaviour {
public:
    enum class playerStates { idle = 0, alive = 1, dead = 2 };

    static constexpr const char* kTag = "Player";
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr const char* kScoreTrigger = "Score";
    static constexpr const char* kUsedTrigger = "USED";

    engine::Transform* thisTrans = nullptr;
    float playerUpwardsForce = 1.f;

    static inline playerStates currentState = playerStates::idle;
    static inline PlayerEvent IncreaseScore;
    static inline PlayerEvent PlayerDead;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
