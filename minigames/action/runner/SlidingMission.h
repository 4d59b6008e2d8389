/*
 * Declares a mission that adds up sliding distance, using the track distance of the previous
 * update.
 */
#pragma once
#include "minigames/action/runner/MissionBase.h"

// Slide a distance over any number of runs.
class SlidingMission : public MissionBase {
public:
    MissionType GetMissionType() const override { return MissionType::SLIDING; }
    std::string GetMissionDesc() const override { return "Slide for " + Whole(max) + "m"; }
    void RunStart(TrackManager& track) override;
    void Update(TrackManager& track) override;

protected:
    const float* Targets() const override;

private:
    // Renewed by RunStart, so a new run is not measured against the distance of the last one.
    float m_PreviousWorldDist = 0;
};
