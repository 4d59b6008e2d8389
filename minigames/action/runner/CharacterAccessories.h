#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Something a runner character can wear, on an object of its own under the character.
class CharacterAccessories : public engine::Behaviour {
public:
    std::string accessoryName;
    int cost = 0;
    int premiumCost = 0;
    std::string accessoryIcon;
};
