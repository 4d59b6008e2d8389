#pragma once
#include "engine/core/Behaviour.h"

// No behaviour: there so that scene objects can carry it.
class Vrti : public engine::Behaviour {
public:
    engine::GameObject* Vrteska = nullptr;
    engine::GameObject* Vrteska1 = nullptr;
};
