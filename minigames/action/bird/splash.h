#pragma once
#include "engine/core/Behaviour.h"

// The bird game's opening screen: it opens the menu at once.
class splash : public engine::Behaviour {
public:
    static constexpr int kIntCount = 5;
    void Start() override;
};
