/*
 * Gives a new mission its size and builds the mission object for a type number. Created relies on
 * each kind's Targets for the four possible goals.
 */
#include "minigames/action/runner/MissionBase.h"

#include <cmath>

#include "engine/util/Random.h"
#include "minigames/action/runner/BarrierJumpMission.h"
#include "minigames/action/runner/MultiplierMission.h"
#include "minigames/action/runner/PickupMission.h"
#include "minigames/action/runner/SingleRunMission.h"
#include "minigames/action/runner/SlidingMission.h"

void MissionBase::Created() {
    const int i = engine::Random::Range(0, 4);
    // For a MultiplierMission, i = 2 gives a target of 8 and a reward of 3.
    max = Targets()[i];
    reward = i + 1;
    progress = 0;
}

// Rounds to the nearest whole number, so no decimals reach the text.
std::string MissionBase::Whole(float value) { return std::to_string(static_cast<long long>(std::llround(value))); }

// The mission returned has max 0 until its size is set, for instance by Created.
std::shared_ptr<MissionBase> MissionBase::GetNewMissionFromType(int type) {
    switch (static_cast<MissionType>(type)) {
    case MissionType::SINGLE_RUN: return std::make_shared<SingleRunMission>();
    case MissionType::PICKUP: return std::make_shared<PickupMission>();
    case MissionType::OBSTACLE_JUMP: return std::make_shared<BarrierJumpMission>();
    case MissionType::SLIDING: return std::make_shared<SlidingMission>();
    case MissionType::MULTIPLIER: return std::make_shared<MultiplierMission>();
    default: return nullptr;
    }
}
