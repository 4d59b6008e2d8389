#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class AnimatorController;
class AudioSource;
class Rigidbody2D;
}

// The bird (tagged "Player", on a 2D rigid body). It hangs behind the start picture until
// the first tap; then each tap clears its velocity and pushes it up and toward the wall it
// heads for. A spike kills it: "DajPare1" goes to "Dupli" and the bird goes 1.5 s later.
// The back key (read every frame): before the first flap, after 0.7 s, it opens the menu;
// after it, it plays again (asking for an interstitial first when the game-over object is
// up). R plays again and M goes to the boot scene, from the keyboard.
//
// Log lines: "birdmove '<chosen bird>'", and the error "Didn't find animator!".
class BirdMove : public engine::Behaviour {
public:
    static constexpr const char* kTag = "Player";
    static constexpr const char* kSpikeTag = "triggerWalls";
    static constexpr const char* kCandyTag = "candy";
    static constexpr const char* kFlap = "DoFlap";
    static constexpr const char* kDeath = "Death";
    static constexpr float kMenuAfter = 0.7f;   // seconds of real time before the back key opens the menu
    static constexpr float kGoneAfter = 1.5f;
    static constexpr float kPush = 100.f;       // the flap's push toward the wall ahead

    // The spike level, recomputed at each wall touch.
    static inline int nivo = 11;
    // The places on a side wall that the spike pattern covers.
    static inline int vidljivoSiljaka = 11;
    // The bird heads right (true) or left.
    static inline bool pravacPticeDesno = true;
    static inline float fixSpeed = 0.f;
    // A flap happened since the last physics step.
    static inline bool didFlap = false;

    engine::GameObject* GameOverObject = nullptr;
    std::shared_ptr<const engine::AnimatorController> anim_1, anim_2, anim_3, anim_4, anim_5, anim_6;
    float jumpHeight = 0.f;
    engine::Animator* animator = nullptr;
    bool dead = false;
    float deathCooldown = 1.f;
    float StartTime = 0.f;
    bool ka_mainMenu = true;
    bool int_called = false;
    int gameOverBrojac = 0;
    engine::AudioSource* pokupi = nullptr;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Bound to a button: the loaded scene again.
    void Reset();
    const engine::MethodTable& Methods() const override;

    // The state machine of a stored bird number: "0" the first, ..., "5" the sixth; any
    // other the first.
    const std::shared_ptr<const engine::AnimatorController>& Chosen(const std::string& bird) const;
    // What the paths leaving or reloading the play scene set back.
    static void ResetRun();

private:
    void Keys();
    void Flap(engine::Rigidbody2D& body);
    void Die();
};
