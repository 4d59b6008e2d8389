/*
 * Declares a list row whose widget pointers are set on a template and remapped in each clone.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class Text;
}
class MissionBase;
class MissionUI;

// One mission in the mission list.
class MissionEntry : public engine::Behaviour {
public:
    engine::Text* descText = nullptr;
    engine::Text* rewardText = nullptr;
    engine::Text* progressText = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Image* background = nullptr;
    // Background of a finished mission, and also the description's text colour while the mission
    // is still open.
    engine::Color completedColor{0.2f, 0.7f, 0.3f, 1};
    engine::Color notCompletedColor{0.9f, 0.9f, 0.9f, 1};

    void FillWithMission(const std::shared_ptr<MissionBase>& mission, MissionUI& owner);
    void OnInstantiated(const engine::CloneMap& map) override;
};
