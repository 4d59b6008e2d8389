/*
 * Remembers the coin amount last seen, so that Update can add the difference to the progress,
 * which RunStart leaves alone.
 */
#pragma once
#include "minigames/action/runner/MissionBase.h"

// Pick up coins over any number of runs.
class PickupMission : public MissionBase {
public:
    MissionType GetMissionType() const override { return MissionType::PICKUP; }
    std::string GetMissionDesc() const override { return "Pickup " + Whole(max) + " fishbones"; }
    void RunStart(TrackManager& track) override;
    void Update(TrackManager& track) override;

protected:
    const float* Targets() const override;

private:
    int previousCoinAmount = 0;
};
