#pragma once
#include "engine/core/Behaviour.h"

// The candy-count icon: a copy of `CandyS` at the top, in the middle of the screen.
class NofCandies : public engine::Behaviour {
public:
    engine::GameObject* CandyS = nullptr;
    void Start() override;
};
