#pragma once
#include <memory>
#include <string>

class TrackManager;

// A goal of the runner's profile that may span several runs; claimed for premium tokens.
class MissionBase {
public:
    enum class MissionType { SINGLE_RUN = 0, PICKUP = 1, OBSTACLE_JUMP = 2, SLIDING = 3, MULTIPLIER = 4, MAX = 5 };

    virtual ~MissionBase() = default;

    float progress = 0;
    float max = 0;
    int reward = 0;

    bool isComplete() const { return progress / max >= 1; }

    virtual bool HaveProgressBar() const { return true; }
    // Draws the mission's size: index i of 0-3 sets max to the kind's target i, the reward to
    // i + 1 and the progress to 0.
    virtual void Created();
    virtual MissionType GetMissionType() const = 0;
    virtual std::string GetMissionDesc() const = 0;
    virtual void RunStart(TrackManager& track) = 0;
    virtual void Update(TrackManager& track) = 0;

    // The mission of that type; none for a value outside the five kinds.
    static std::shared_ptr<MissionBase> GetNewMissionFromType(int type);

protected:
    // The kind's four targets, smallest first.
    virtual const float* Targets() const = 0;
    // A whole number as the descriptions write it.
    static std::string Whole(float value);
};
