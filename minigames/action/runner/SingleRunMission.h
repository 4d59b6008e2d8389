/*
 * Declares a mission whose progress belongs to one run; its text shows the target held in max, so
 * 500 reads "Run 500m in a single run".
 */
#pragma once
#include "minigames/action/runner/MissionBase.h"

// Run a distance in a single run.
class SingleRunMission : public MissionBase {
public:
    bool HaveProgressBar() const override { return false; }
    MissionType GetMissionType() const override { return MissionType::SINGLE_RUN; }
    std::string GetMissionDesc() const override { return "Run " + Whole(max) + "m in a single run"; }
    void RunStart(TrackManager& track) override;
    void Update(TrackManager& track) override;

protected:
    const float* Targets() const override;
};
