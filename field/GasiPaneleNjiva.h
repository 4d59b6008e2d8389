#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

// A list of the field's panels, set in the scene; nothing reads it.
class GasiPaneleNjiva : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> Paneli;
};
