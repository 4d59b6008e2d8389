#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody2D;
}

// The bricks game's ball (tagged "Loptica"): it keeps a speed of 11 in whatever direction
// it moves. A brick it hits is a coin and goes a quarter of a second later, with a sound;
// the paddle bounces it with a sound of its own.
class Loptica : public engine::Behaviour {
public:
    static constexpr float kSpeed = 11.f;
    static constexpr float kBrickDelay = 0.25f;
    static constexpr const char* kPaddleTag = "klizac";

    engine::Rigidbody2D* LopticaJump = nullptr;
    // The last brick hit.
    engine::ObjectRef Prepreka;
    engine::AudioSource* audSrc = nullptr;
    std::shared_ptr<engine::AudioClip> destroySnd, bounceSnd;
    float randomFloat = 1.f;
    engine::GameObject* Eff = nullptr;
    engine::GameObject* Effpart = nullptr;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision& collision) override;

    // Removes the brick of that hit once its quarter second is over.
    engine::Routine Catch(engine::ObjectRef brick);

private:
    void PlayWithRandomPitch(const std::shared_ptr<engine::AudioClip>& clip);
};
