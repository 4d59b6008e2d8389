/*
 * Links one power-up to the picture and slider that show it; cloning remaps the two widgets but
 * leaves linkedConsumable as it is.
 */
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class Slider;
}
class Consumable;

// The timer icon of a running power-up.
class PowerupIcon : public engine::Behaviour {
public:
    Consumable* linkedConsumable = nullptr;
    engine::Image* icon = nullptr;
    engine::Slider* slider = nullptr;

    void Start() override;
    void Update() override;
    void OnInstantiated(const engine::CloneMap& map) override;
};
