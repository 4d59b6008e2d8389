#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Routes its object's audio source to the music player's mixer group of that name.
class AssignOutputChannel : public engine::Behaviour {
public:
    std::string mixerGroup;
    void Awake() override;
};
