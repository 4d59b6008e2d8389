#pragma once
#include "engine/core/Behaviour.h"

// The candy icon of the play scene: a copy of `CandySprite` at the top right.
class CandySpriteScore : public engine::Behaviour {
public:
    engine::GameObject* CandySprite = nullptr;
    void Start() override;
};
