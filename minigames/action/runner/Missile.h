#pragma once
#include <memory>
#include <vector>

#include "minigames/action/runner/Obstacle.h"

namespace engine {
class Animator;
class AudioSource;
}

// A missile on one lane that flies at the runner once its segment is the second ahead.
class Missile : public Obstacle {
public:
    engine::Animator* animator = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> movingSound;

    void Spawn(TrackSegment& segment, float t) override;
    void Impacted() override;
    void Start() override;
    void Update() override;
    void OnInstantiated(const engine::CloneMap& map) override;

    static constexpr int k_LeftMostLaneIndex = -1;
    static constexpr int k_RightMostLaneIndex = 1;
    static constexpr float k_Speed = 5;

    bool isMoving() const { return m_IsMoving; }

private:
    TrackSegment* m_OwnSegement = nullptr;
    bool m_IsMoving = false;
    engine::AudioSource* m_Audio = nullptr;
};
