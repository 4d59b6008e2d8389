/*
 * Declares a mission measured by a peak value within one run, not by a sum over runs.
 */
#pragma once
#include "minigames/action/runner/MissionBase.h"

// Reach a score multiplier in a single run.
class MultiplierMission : public MissionBase {
public:
    bool HaveProgressBar() const override { return false; }
    MissionType GetMissionType() const override { return MissionType::MULTIPLIER; }
    // A max of 5 reads "Reach a x5 multiplier".
    std::string GetMissionDesc() const override { return "Reach a x" + Whole(max) + " multiplier"; }
    void RunStart(TrackManager& track) override;
    void Update(TrackManager& track) override;

protected:
    const float* Targets() const override;
};
