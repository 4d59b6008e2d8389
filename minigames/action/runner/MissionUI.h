#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

class MissionBase;

// The list of the profile's open missions (the first three).
class MissionUI : public engine::Behaviour {
public:
    engine::GameObject* missionPlace = nullptr;
    engine::GameObject* missionEntryTemplate = nullptr;

    static constexpr int k_ShownMissions = 3;

    void Open();
    void Claim(const std::shared_ptr<MissionBase>& mission);
    void Close();
    const engine::MethodTable& Methods() const override;
};
