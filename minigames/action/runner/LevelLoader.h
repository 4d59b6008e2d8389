#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A button that loads a scene by name.
class LevelLoader : public engine::Behaviour {
public:
    void LoadLevel(std::string name);
    const engine::MethodTable& Methods() const override;
};
