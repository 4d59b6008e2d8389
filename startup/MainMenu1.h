#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Buttons that open a scene by its name.
class MainMenu1 : public engine::Behaviour {
public:
    void LoadScene(const std::string& name);
    const engine::MethodTable& Methods() const override;
};
