#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class AudioClip;
}
class CharacterAccessories;

// A character the runner can play, on each character template.
class CharacterRunner : public engine::Behaviour {
public:
    std::string characterName;
    int cost = 0;
    int premiumCost = 0;
    std::vector<CharacterAccessories*> accessories;
    engine::Animator* animator = nullptr;
    std::string icon;
    std::shared_ptr<engine::AudioClip> jumpSound;
    std::shared_ptr<engine::AudioClip> hitSound;
    std::shared_ptr<engine::AudioClip> deathSound;

    // Shows the accessory at `index` of `accessories` alone (none for -1).
    void SetupAccesory(int index);
    void OnInstantiated(const engine::CloneMap& map) override;
};
