/*
 * Holds the state of one walk: settings taken over from the template, then the segment, origin and
 * speed fixed before the first step, and the distance that grows with each step.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "minigames/action/runner/Obstacle.h"

namespace engine {
class Animator;
class AudioSource;
}

// An obstacle that walks back and forth across the three lanes.
class PatrollingObstacle : public Obstacle {
public:
    // Bounds, in seconds, of the random time for one patrol, there and back.
    float minTime = 2;
    float maxTime = 5;
    engine::Animator* animator = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> patrollingSound;

    void Spawn(TrackSegment& segment, float t) override;
    void Impacted() override;
    void Start() override;
    void Update() override;
    void OnInstantiated(const engine::CloneMap& map) override;

    static constexpr float k_LaneOffsetToFullWidth = 2;

private:
    TrackSegment* m_Segement = nullptr;
    engine::Vector3 m_OriginalPosition{};
    float m_MaxSpeed = 0;
    // Total distance walked, not wrapped; PingPong folds it into the width.
    float m_CurrentPos = 0;
    engine::AudioSource* m_Audio = nullptr;
    bool m_Moving = true;
};
