#pragma once
#include <string>

#include "engine/core/Behaviour.h"

class GameManager1;

// A screen of the runner's state stack.
class AState : public engine::Behaviour {
public:
    GameManager1* manager = nullptr;

    virtual void Enter(AState* from) = 0;
    virtual void Exit(AState* to) = 0;
    virtual void Tick() = 0;
    virtual std::string GetName() const = 0;
};
