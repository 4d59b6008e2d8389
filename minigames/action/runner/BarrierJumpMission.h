/*
 * Declares a mission whose progress is raised in Update, with the barrier counted last as its own
 * state.
 */
#pragma once
#include "minigames/action/runner/MissionBase.h"

class AllLaneObstacle;

// Jump over all-lane barriers over any number of runs.
class BarrierJumpMission : public MissionBase {
public:
    MissionType GetMissionType() const override { return MissionType::OBSTACLE_JUMP; }
    std::string GetMissionDesc() const override { return "Jump over " + Whole(max) + " barriers"; }
    void RunStart(TrackManager& track) override;
    void Update(TrackManager& track) override;

    static constexpr int k_HitColliderCount = 8;

protected:
    const float* Targets() const override;

private:
    // Only compared by address, never followed, so it may outlast the barrier it points to.
    const AllLaneObstacle* m_PreviousHit = nullptr;
};
